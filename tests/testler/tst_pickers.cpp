#include "TestSupport.h"

#include "main/yardim/RandomSource.h"
#include "testler/DinlemeServisi.h"
#include "testler/EvetHayirServis.h"
#include "testler/TestOlusturucu.h"

#include <QSet>

#include <algorithm>

// The option pickers of the listening, reading and yes/no questions.
class tst_pickers : public QObject
{
    Q_OBJECT

    static QList<vukObject> level(int count = 40)
    {
        QList<vukObject> out;
        for (int i = 0; i < count; ++i) {
            vukObject w;
            w.wordID = i + 1;
            w.learningword = QString::number(i);
            out << w;
        }
        return out;
    }
    static QList<int> indices(const QList<vukObject>& words)
    {
        QList<int> out;
        for (const vukObject& w : words)
            out << w.learningword.toInt();
        std::sort(out.begin(), out.end());
        return out;
    }

private slots:
    void cleanup() { RandomSource::reset(); }

    // The aligned block of four, whatever the option count; each order comes out.
    void makeTouchGivesTheBlock_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("block");
        QTest::newRow("first") << 0 << 4 << QList<int>{0, 1, 2, 3};
        QTest::newRow("last of first block, count 3") << 3 << 3 << QList<int>{0, 1, 2, 3};
        QTest::newRow("5") << 5 << 4 << QList<int>{4, 5, 6, 7};
        QTest::newRow("middle, count 3") << 20 << 3 << QList<int>{20, 21, 22, 23};
        QTest::newRow("last") << 39 << 4 << QList<int>{36, 37, 38, 39};
    }
    void makeTouchGivesTheBlock()
    {
        QFETCH(int, asked);
        QFETCH(int, count);
        QFETCH(QList<int>, block);
        RandomSource::seed(11);
        QSet<QList<int>> orders;
        for (int run = 0; run < 200; ++run) {
            const QList<vukObject> got = DinlemeServisi().makeTouch(level(), count, asked);
            QCOMPARE(indices(got), block);
            QList<int> order;
            for (const vukObject& w : got)
                order << w.learningword.toInt();
            orders.insert(order);
        }
        QCOMPARE(orders.size(), 24); // every order of four
    }

    // A package that ends inside the block, or an index outside it, reads nothing past its end.
    void makeTouchShortPackage()
    {
        QCOMPARE(indices(DinlemeServisi().makeTouch(level(6), 4, 5)), (QList<int>{4, 5}));
        QVERIFY(DinlemeServisi().makeTouch(level(6), 4, 6).isEmpty());
        QVERIFY(DinlemeServisi().makeTouch(level(), 4, -1).isEmpty());
    }

    void yesnosiklari_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<QList<int>>("candidates");
        QTest::newRow("first") << 0 << QList<int>{0, 1, 2};
        QTest::newRow("middle") << 20 << QList<int>{19, 20, 21};
        QTest::newRow("across a block") << 4 << QList<int>{3, 4, 5};
        QTest::newRow("last") << 39 << QList<int>{37, 38, 39};
    }
    // Three distinct indices; over many draws each is shown first about a third of the time.
    void yesnosiklari()
    {
        QFETCH(int, asked);
        QFETCH(QList<int>, candidates);
        RandomSource::seed(3);
        QHash<int, int> firsts;
        const int runs = 3000;
        for (int run = 0; run < runs; ++run) {
            QList<int> got = EvetHayirServis().yesnosiklari(asked);
            firsts[got.first()]++;
            std::sort(got.begin(), got.end());
            QCOMPARE(got, candidates);
        }
        for (int c : candidates)
            QVERIFY2(firsts.value(c) > runs / 4 && firsts.value(c) < runs * 5 / 12,
                     qPrintable(QStringLiteral("%1 shown first %2 times").arg(c).arg(firsts.value(c))));
    }

    // One seed, one sequence: the widgets' draws can be replayed.
    void seededDrawsRepeat()
    {
        RandomSource::seed(42);
        const QList<vukObject> a = DinlemeServisi().makeTouch(level(), 4, 9);
        const QList<int> y = EvetHayirServis().yesnosiklari(9);
        RandomSource::seed(42);
        QCOMPARE(DinlemeServisi().makeTouch(level(), 4, 9), a);
        QCOMPARE(EvetHayirServis().yesnosiklari(9), y);
    }

    // The assessment's picker. The source gives the type draw (a whole number
    // 0 to 3 over "p", "t", "y", "f") and then the word draw (0 to 39) as the
    // draws' own values; scores are one digit per word, missing ones 0.
    void testOlusturucu_data()
    {
        QTest::addColumn<QString>("scores");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("asked");
        const QString ten2 = QString(10, QLatin1Char('2'));
        QString one0 = QString(40, QLatin1Char('1'));
        one0[30] = QLatin1Char('0');
        QTest::newRow("all at 0: the draw") << "" << "r" << QList<int>{0, 17} << "p" << 17;
        QTest::newRow("first ten at 2, draw among them") << ten2 << "r" << QList<int>{1, 5} << "t" << 10;
        QTest::newRow("first ten at 2, draw among the 0s") << ten2 << "r" << QList<int>{2, 25} << "y" << 25;
        QTest::newRow("first ten at 2, draw on the first 0") << ten2 << "r" << QList<int>{3, 10} << "f" << 10;
        QTest::newRow("one 0 among 1s, drawn elsewhere") << one0 << "r" << QList<int>{0, 3} << "p" << 30;
        QTest::newRow("one 0 among 1s, drawn itself") << one0 << "r" << QList<int>{0, 30} << "p" << 30;
        QTest::newRow("lower one before the draw") << "1" + QString(39, QLatin1Char('2')) << "r" << QList<int>{0, 39} << "p" << 0;
        QTest::newRow("last word drawn, nothing lower") << QString(40, QLatin1Char('2')) << "r" << QList<int>{0, 39}
                                                        << "p" << 39;
        QTest::newRow("a fixed code draws the word only") << "" << "t" << QList<int>{12} << "t" << 12;
        QTest::newRow("an unknown code stands") << "" << "x" << QList<int>{39} << "x" << 39;
    }
    void testOlusturucu()
    {
        QFETCH(QString, scores);
        QFETCH(QString, code);
        QFETCH(QList<int>, draws);
        QFETCH(QString, type);
        QFETCH(int, asked);
        QList<vukObject> words = level();
        for (int i = 0; i < scores.size(); ++i)
            words[i].successpoint = scores.at(i).digitValue();
        // The whole number n of a range of k values comes from (n + 0.5) / k.
        QList<double> values;
        for (int i = 0; i < draws.size(); ++i)
            values << (draws.at(i) + 0.5) / (code == QLatin1String("r") && i == 0 ? 4 : 40);
        RandomSource::setSource([&values] { return values.isEmpty() ? 0.0 : values.takeFirst(); });
        const SoruSecimi secim = TestOlusturucu(words).sec(code);
        QVERIFY2(values.isEmpty(), "every draw is used");
        QCOMPARE(secim.soruType, type);
        QCOMPARE(secim.secilen, asked);
        QCOMPARE(secim.paket, words);
    }

    // Seeded: all four types come up, every word can be asked while the
    // scores are equal, and a word above the lowest score never is.
    void testOlusturucuSeeded()
    {
        RandomSource::seed(5);
        QList<vukObject> words = level();
        QSet<QString> types;
        QSet<int> asked;
        for (int run = 0; run < 2000; ++run) {
            const SoruSecimi secim = TestOlusturucu(words).sec(QStringLiteral("r"));
            types << secim.soruType;
            asked << secim.secilen;
        }
        QCOMPARE(types, (QSet<QString>{"p", "t", "y", "f"}));
        QCOMPARE(asked.size(), 40);
        for (int i = 0; i < 40; i += 2)
            words[i].successpoint = 1;
        for (int run = 0; run < 500; ++run)
            QCOMPARE(words.at(TestOlusturucu(words).sec(QStringLiteral("r")).secilen).successpoint, 0);
        // No words: the first index, and no word draw.
        QCOMPARE(TestOlusturucu(QList<vukObject>{}).sec(QStringLiteral("p")).secilen, 0);
    }
};

DORV_TEST_MAIN(tst_pickers)
#include "tst_pickers.moc"
