#include "TestSupport.h"

#include "main/yardim/RandomSource.h"
#include "testler/DinlemeServisi.h"
#include "testler/EvetHayirServis.h"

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
};

DORV_TEST_MAIN(tst_pickers)
#include "tst_pickers.moc"
