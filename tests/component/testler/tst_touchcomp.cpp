/*
 * Loads the listening question, finds its four picture tiles by name, taps them and checks the
 * verdicts, the marks, the lock, the order on screen and the sounds. The place of a word is not
 * fixed beforehand, so tests look a tile up by the text behind it and never by its number. open()
 * records the verdict at each clicked signal, as the host would read it. Timers are scaled down
 * around each test and put back afterwards.
 */
#include "WidgetFixture.h"

#include "component/testler/touchcomp.h"
#include "component/testler/touchme.h"
#include "platform/Timers.h"

#include <QRegularExpression>

#include <algorithm>

using namespace TestSupport;

// The listening question, driven through its view.
class tst_touchcomp : public QObject
{
    Q_OBJECT

    struct Setup
    {
        WidgetFixture f;
        touchcomp* quiz = nullptr;
        // One verdict per clicked signal. Taps that judge nothing are heard too and repeat the
        // verdict that stood.
        QList<int> heard;
    };

    // asked is the index of the word in the packet. With no texts given, the tests count on the
    // packet's own, "word 0", "word 1" and so on.
    static std::unique_ptr<Setup> open(int asked, const QStringList& texts = {}, int isreview = 0)
    {
        auto s = std::make_unique<Setup>();
        s->quiz = s->f.load<touchcomp>(touchcomp::viewUrl(),
                                       {{QStringLiteral("myPaket"), QVariant::fromValue(s->f.paket(texts))},
                                        {QStringLiteral("sorulacak"), asked},
                                        {QStringLiteral("user"), QVariant::fromValue(WidgetFixture::learner(isreview))}});
        if (s->quiz) {
            Setup* raw = s.get();
            QObject::connect(s->quiz, &SoruWidget::clicked, s->quiz, [raw] { raw->heard << raw->quiz->cevap(); });
        }
        return s;
    }
    static QQuickItem* tile(Setup& s, int number) { return s.f.item(QStringLiteral("touchme%1").arg(number)); }
    // The object behind a tile, which knows its word and picture; the tile shows only the picture.
    static touchme* data(QQuickItem* tile) { return tile->property("touch").value<touchme*>(); }

private slots:
    // The scale is shared by the whole process. Qt Test calls init and cleanup around each data
    // row, so the normal scale is back even after a failed row.
    void init() { Timers::setScale(0.01); }
    void cleanup() { Timers::setScale(1.0); }

    // r the right picture, w the next wrong one, b the right tile's badge,
    // g the ground beside the tiles, t the twin of the right text.
    void taps_data()
    {
        QTest::addColumn<QString>("taps");
        QTest::addColumn<QList<int>>("heard");
        QTest::newRow("right") << "r" << QList<int>{1};
        QTest::newRow("two wrong, then right") << "wwr" << QList<int>{0, 0, 1};
        // The verdict is 0 from the start, so 0 is heard here although no picture was judged.
        QTest::newRow("badge judges nothing") << "b" << QList<int>{0};
        QTest::newRow("ground keeps the verdict") << "wg" << QList<int>{0, 0};
        // The second tap is still reported, but it can no longer turn the verdict back to 0.
        QTest::newRow("locked after right") << "rw" << QList<int>{1, 1};
        QTest::newRow("the same text twice in a block") << "t" << QList<int>{1};
    }
    void taps()
    {
        QFETCH(QString, taps);
        QFETCH(QList<int>, heard);
        QmlWarningGuard guard;
        QStringList texts;
        for (int i = 0; i < 40; ++i)
            texts << QStringLiteral("word %1").arg(i);
        // Word 9 is asked and its block runs from 8 to 11, so word 10 is among the options with
        // the same text. A learner can't tell the two apart by the word, and either must count as
        // right.
        texts[10] = texts[9];
        auto s = open(9, texts);
        QVERIFY(s->quiz);
        QList<QQuickItem*> wrong;
        QQuickItem* right = nullptr;
        QQuickItem* twin = nullptr;
        for (int n = 1; n <= 4; ++n) {
            QQuickItem* t = tile(*s, n);
            QVERIFY(t);
            // The first tile with the asked text becomes the right one and a second its twin, in
            // the order of the tile numbers. Two tiles remain as wrong ones, just enough for
            // "wwr".
            if (data(t)->str() != texts[9])
                wrong << t;
            else
                (right ? twin : right) = t;
        }
        QList<QQuickItem*> wrongTapped;
        // Runs parallel to wrongTapped: the position in taps at which that tile was tapped.
        QList<int> tappedAt;
        // The place of the first right tap, or -1 without one: 2 for "wwr", -1 for "wg". A value
        // of 0 or more therefore also means that the question must end up locked.
        const int rightAt = int(taps.indexOf(QRegularExpression(QStringLiteral("[rt]"))));
        for (int at = 0; at < taps.size(); ++at) {
            const QChar c = taps.at(at);
            if (c == QLatin1Char('r'))
                click(s->f.item(right, QStringLiteral("myIMG")));
            else if (c == QLatin1Char('t'))
                click(s->f.item(twin, QStringLiteral("myIMG")));
            else if (c == QLatin1Char('b'))
                click(s->f.item(right, QStringLiteral("badge")));
            else if (c == QLatin1Char('g'))
                QTest::mouseClick(&s->f.window, Qt::LeftButton, Qt::NoModifier,
                                  s->quiz->mapToScene({s->quiz->width() / 2, 4}).toPoint());
            else {
                // Each wrong tap takes a fresh tile, because one already judged wrong is disabled.
                wrongTapped << wrong.takeFirst();
                tappedAt << at;
                click(s->f.item(wrongTapped.last(), QStringLiteral("myIMG")));
            }
        }
        QCOMPARE(s->heard, heard);
        QCOMPARE(s->quiz->kilitli(), rightAt >= 0);
        // The mark belongs on the tile that was tapped, which is the twin in the row with "t".
        QQuickItem* judged = taps.contains(QLatin1Char('t')) ? twin : right;
        QCOMPARE(s->f.item(judged, QStringLiteral("imgtrue"))->isVisible(), rightAt >= 0);
        for (int i = 0; i < wrongTapped.size(); ++i) {
            QQuickItem* t = wrongTapped.at(i);
            // In "rw" the right tap is at 0 and the wrong one at 1, so the wrong tile must stay
            // unmarked. In "wwr" both wrong taps come before 2 and are marked.
            const bool judgedWrong = rightAt < 0 || tappedAt.at(i) < rightAt; // not after the lock
            QCOMPARE(s->f.item(t, QStringLiteral("imgwrong"))->isVisible(), judgedWrong);
            if (judgedWrong) {
                // The picture at once, the whole tile after its fade.
                QVERIFY(!s->f.item(t, QStringLiteral("myIMG"))->isEnabled());
                // Waits with the event loop running, since the fade needs time to end.
                QTRY_VERIFY(!t->isEnabled());
            } else {
                QVERIFY(t->isEnabled());
            }
        }
        s->f.shot(QStringLiteral("touchcomp_taps_") + QString(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The block of four, numbered 1 to 4: first row left to right, then the second.
    void optionSets_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<QStringList>("block");
        // Blocks are cut at multiples of four: word 5 belongs to 4 to 7, and word 39 to 36 to 39.
        // The asked word may stand anywhere in its block.
        QTest::newRow("first") << 0 << QStringList{"word 0", "word 1", "word 2", "word 3"};
        QTest::newRow("5") << 5 << QStringList{"word 4", "word 5", "word 6", "word 7"};
        QTest::newRow("last") << 39 << QStringList{"word 36", "word 37", "word 38", "word 39"};
    }
    void optionSets()
    {
        QFETCH(int, asked);
        QFETCH(QStringList, block);
        auto s = open(asked);
        QVERIFY(s->quiz);
        QStringList shown;
        QList<QPointF> places;
        for (int n = 1; n <= 4; ++n) {
            QQuickItem* t = tile(*s, n);
            QCOMPARE(s->f.item(t, QStringLiteral("number"))->property("text").toString(), QString::number(n));
            shown << data(t)->str();
            places << t->mapToScene({0, 0});
            // The picture shown is the word's own.
            const int word = data(t)->str().mid(5).toInt();
            QCOMPARE(data(t)->resim().fileName(), QStringLiteral("resim%1.png").arg(word));
        }
        QVERIFY(places[0].y() == places[1].y() && places[0].x() < places[1].x());
        QVERIFY(places[2].y() == places[3].y() && places[2].x() < places[3].x());
        QVERIFY(places[2].y() > places[0].y());
        // Sorted, because only the set of words is fixed and not their places. Sorting as text
        // works since the numbers within a block have equally many digits.
        shown.sort();
        QCOMPARE(shown, block);
    }

    // The asked word's sound at creation; the right-answer sound unless turned off.
    void sounds_data()
    {
        QTest::addColumn<int>("isreview");
        QTest::addColumn<QStringList>("afterRight");
        QTest::newRow("sound on") << 0 << QStringList{"dogru.mp3"};
        QTest::newRow("sound off") << 1 << QStringList{};
    }
    void sounds()
    {
        QFETCH(int, isreview);
        QFETCH(QStringList, afterRight);
        auto s = open(14, {}, isreview);
        QVERIFY(s->quiz);
        // Empties the record, so the next check sees only sounds started by taps.
        QCOMPARE(s->f.takeSounds(), QStringList{"14.mp3"});
        // All three wrong tiles first: the right answer locks the question, and later wrong taps
        // would no longer be judged.
        for (int n = 1; n <= 4; ++n)
            if (data(tile(*s, n))->str() != QLatin1String("word 14"))
                click(s->f.item(tile(*s, n), QStringLiteral("myIMG")));
        QCOMPARE(s->f.takeSounds(), QStringList{});
        for (int n = 1; n <= 4; ++n)
            if (data(tile(*s, n))->str() == QLatin1String("word 14"))
                click(s->f.item(tile(*s, n), QStringLiteral("myIMG")));
        QCOMPARE(s->f.takeSounds(), afterRight);
        QCOMPARE(s->heard, (QList<int>{0, 0, 0, 1}));
    }
};

DORV_TEST_MAIN(tst_touchcomp)
#include "tst_touchcomp.moc"
