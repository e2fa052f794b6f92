/*
 * Opens the true-or-false question with a chosen random draw, presses its buttons and compares
 * what the learner would notice: verdict, sounds, marks, picture, colours and frame. open() fixes
 * the draw, loads the view and records cevap() at each clicked signal, so a test reads the list of
 * verdicts afterwards. The widget, its fixture and that record live together in one Setup, which
 * must outlive the presses.
 */
#include "WidgetFixture.h"

#include "component/testler/yesno.h"

using namespace TestSupport;

// The true-or-false question, driven through its view.
class tst_yesno : public QObject
{
    Q_OBJECT

    struct Setup
    {
        WidgetFixture f;
        // Null when the load gave nothing, so each test checks it before use.
        yesno* quiz = nullptr;
        QList<int> heard;
    };

    // draw: the random number that picks the picture shown first; for the
    // middle word 0 picks the left neighbour, 0.9 the asked word itself.
    static std::unique_ptr<Setup> open(int asked, double draw, int isreview = 0)
    {
        // On the heap, so the address the lambda below captures stays valid when the pointer is
        // returned.
        auto s = std::make_unique<Setup>();
        // Set before the load, because the picture is already chosen when open() returns.
        RandomSource::setSource([draw] { return draw; });
        s->quiz = s->f.load<yesno>(yesno::viewUrl(),
                                   {{QStringLiteral("Paket"), QVariant::fromValue(s->f.paket())},
                                    {QStringLiteral("soruNo"), asked},
                                    {QStringLiteral("user"), QVariant::fromValue(WidgetFixture::learner(isreview))}});
        // QVERIFY cannot be used in a function that returns a value, so a failed load is passed on
        // as a null quiz for the caller to check.
        if (s->quiz) {
            Setup* raw = s.get();
            QObject::connect(s->quiz, &SoruWidget::clicked, s->quiz, [raw] { raw->heard << raw->quiz->cevap(); });
        }
        return s;
    }
    static QColor colour(QQuickItem* button, WidgetFixture& f)
    {
        // Both buttons are asked for a text item of the same name, so the search starts at the
        // given button.
        return f.item(button, QStringLiteral("yazi"))->property("color").value<QColor>();
    }

private slots:
    void presses_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("isreview");
        QTest::addColumn<QString>("presses"); // t "true", f "false"
        QTest::addColumn<QList<int>>("heard");
        QTest::addColumn<QStringList>("sounds"); // after the word's sound at creation
        QTest::addColumn<double>("rightVolume");
        QTest::addColumn<QString>("marks"); // of imgtrue, imgwrong: "t", "w", "tw" or ""
        QTest::addColumn<int>("picture");
        // Empty here and in the next two columns means the default colour, which presses() fills
        // in.
        QTest::addColumn<QString>("trueColour");
        QTest::addColumn<QString>("falseColour");
        QTest::addColumn<QString>("frame");
        QTest::newRow("own picture, true") << 0.9 << 0 << "t" << QList<int>{1} << QStringList{"dogru.mp3"} << 0.2
                                           << "t" << 20 << "Green" << "" << "Green";
        QTest::newRow("own picture, false") << 0.9 << 0 << "f" << QList<int>{0} << QStringList{"20.mp3"} << -1.0
                                            << "w" << 20 << "" << "Red" << "Red";
        // Draw 0 shows word 19 for asked word 20, so "false" is right; the picture then changes to
        // 20.
        QTest::newRow("neighbour, false") << 0.0 << 0 << "f" << QList<int>{1} << QStringList{"dogru.mp3"} << 1.0
                                          << "t" << 20 << "" << "" << "";
        QTest::newRow("neighbour, true") << 0.0 << 0 << "t" << QList<int>{0} << QStringList{} << -1.0
                                         << "w" << 19 << "Red" << "" << "Red";
        // The wrong "true" gives 0 and leaves its mark and the red frame; the right "false" then
        // gives 1, adds its own mark and brings picture 20.
        QTest::newRow("neighbour, true then false") << 0.0 << 0 << "tf" << QList<int>{0, 1} << QStringList{"dogru.mp3"}
                                                    << 1.0 << "tw" << 20 << "Red" << "" << "Red";
        QTest::newRow("own picture, false then true") << 0.9 << 0 << "ft" << QList<int>{0, 1}
                                                      // a right "true" hides the wrong mark
                                                      << QStringList{"20.mp3", "dogru.mp3"} << 0.2 << "t" << 20
                                                      << "Green" << "Red" << "Green";
        // The second press finds the button disabled: clicked is still heard, again with verdict
        // 1, but the sound is not played twice.
        QTest::newRow("a button presses once") << 0.9 << 0 << "tt" << QList<int>{1, 1} << QStringList{"dogru.mp3"}
                                               << 0.2 << "t" << 20 << "Green" << "" << "Green";
        QTest::newRow("sound off, own picture, true") << 0.9 << 1 << "t" << QList<int>{1} << QStringList{} << -1.0
                                                      << "t" << 20 << "Green" << "" << "Green";
        // With isreview 1 the right-answer sound is dropped, yet a wrong "false" still repeats the
        // word's own sound.
        QTest::newRow("sound off, own picture, false") << 0.9 << 1 << "f" << QList<int>{0} << QStringList{"20.mp3"}
                                                       << -1.0 << "w" << 20 << "" << "Red" << "Red";
        QTest::newRow("sound off, neighbour, false") << 0.0 << 1 << "f" << QList<int>{1} << QStringList{} << -1.0
                                                     << "t" << 20 << "" << "" << "";
    }
    void presses()
    {
        QFETCH(double, draw);
        QFETCH(int, isreview);
        QFETCH(QString, presses);
        QFETCH(QList<int>, heard);
        QFETCH(QStringList, sounds);
        QFETCH(double, rightVolume);
        QFETCH(QString, marks);
        QFETCH(int, picture);
        QFETCH(QString, trueColour);
        QFETCH(QString, falseColour);
        QFETCH(QString, frame);
        // Created before the view loads, so warnings raised while loading count too.
        QmlWarningGuard guard;
        auto s = open(20, draw, isreview);
        QVERIFY(s->quiz);
        QCOMPARE(s->quiz->cevap(), 0);
        // Also empties the record, so the later comparison holds only the sounds of the presses.
        QCOMPARE(s->f.takeSounds(), QStringList{"20.mp3"});
        QQuickItem* btnDogru = s->f.item(QStringLiteral("btnDogru"));
        QQuickItem* btnYanlis = s->f.item(QStringLiteral("btnYanlis"));
        QVERIFY(!s->f.item(QStringLiteral("imgtrue"))->isVisible() && !s->f.item(QStringLiteral("imgwrong"))->isVisible());
        for (const QChar c : presses)
            click(c == QLatin1Char('t') ? btnDogru : btnYanlis);
        QCOMPARE(s->heard, heard);
        QCOMPARE(s->f.takeSounds(), sounds);
        // Negative means the row plays no right-answer sound, so there is no volume to compare.
        if (rightVolume >= 0)
            QCOMPARE(s->f.lastVolume(), float(rightVolume));
        QCOMPARE(s->f.item(QStringLiteral("imgtrue"))->isVisible(), marks.contains(QLatin1Char('t')));
        QCOMPARE(s->f.item(QStringLiteral("imgwrong"))->isVisible(), marks.contains(QLatin1Char('w')));
        QCOMPARE(s->f.item(QStringLiteral("img"))->property("source").toUrl().fileName(),
                 QStringLiteral("resim%1.png").arg(picture));
        QCOMPARE(btnDogru->isEnabled(), !presses.contains(QLatin1Char('t')));
        QCOMPARE(btnYanlis->isEnabled(), !presses.contains(QLatin1Char('f')));
        const QColor ink("#263238");
        QCOMPARE(colour(btnDogru, s->f), trueColour.isEmpty() ? ink : QColor(trueColour));
        QCOMPARE(colour(btnYanlis, s->f), falseColour.isEmpty() ? ink : QColor(falseColour));
        // border is a grouped QML property: its value is an object that carries the colour.
        const QVariant border = s->f.item(QStringLiteral("brd"))->property("border");
        QCOMPARE(border.value<QObject*>()->property("color").value<QColor>(),
                 frame.isEmpty() ? QColor("#CFD8DC") : QColor(frame));
        // Tag "own picture, true" gives the name yesno_own_picture_true.
        s->f.shot(QStringLiteral("yesno_") + QString(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(',')));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The first and last words show a picture from inside the level.
    void candidatesAtTheEnds_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("shown");
        QTest::newRow("first, first candidate") << 0 << 0.0 << 1;
        QTest::newRow("first, last candidate") << 0 << 0.9 << 0;
        QTest::newRow("last, first candidate") << 39 << 0.0 << 38;
        // 0.5 lands on the second candidate, word 37: the last word has no right neighbour, so
        // both others lie to its left.
        QTest::newRow("last, middle candidate") << 39 << 0.5 << 37;
    }
    void candidatesAtTheEnds()
    {
        QFETCH(int, asked);
        QFETCH(double, draw);
        QFETCH(int, shown);
        auto s = open(asked, draw);
        QVERIFY(s->quiz);
        QCOMPARE(s->quiz->gosterilen(), shown);
        QCOMPARE(s->f.item(QStringLiteral("img"))->property("source").toUrl().fileName(),
                 QStringLiteral("resim%1.png").arg(shown));
        // The statement is true only when the picture belongs to the asked word, as in the row
        // where word 0 shows picture 0.
        QCOMPARE(s->quiz->ifade(), shown == asked);
    }

    // A tap beside the buttons reaches the host and leaves the verdict.
    void tapElsewhere()
    {
        auto s = open(20, 0.9);
        QVERIFY(s->quiz);
        // Nothing is answered yet, so this tap is heard with verdict 0; the tap after the right
        // press is heard with 1.
        click(s->f.item(QStringLiteral("img")));
        click(s->f.item(QStringLiteral("btnDogru")));
        click(s->f.item(QStringLiteral("img")));
        QCOMPARE(s->heard, (QList<int>{0, 1, 1}));
    }
};

DORV_TEST_MAIN(tst_yesno)
#include "tst_yesno.moc"
