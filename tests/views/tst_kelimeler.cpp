/*
 * Checks the word results screen on three levels: static rules called directly (medal picture,
 * font size), the screen driven by clicks through its list and its card, and what opening the
 * screen does to the stored levels. Every screen test builds its own MenuApp, fills it before
 * start(), pushes the screen and reaches its parts by object name. The results panel may not exist
 * right after the push, so panelOf polls for it. The card is looked up in the application-wide
 * list of open popups, so a test must see one card closed before it asks about the next.
 */
#include "MenuFixture.h"

#include "kompanent/WordKart.h"
#include "kompanent/results.h"
#include "listrendir/resultRender.h"
#include "views/egzersizler.h"
#include "views/kelimeler.h"

#include <QGuiApplication>

using TestSupport::MenuApp;

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row,
// so every row of a screen test gets a new MenuApp and shares no stored data with the row before.
class tst_kelimeler : public QObject
{
    Q_OBJECT

    static results* panelOf(kelimeler* screen)
    {
        // The lambda below writes its finding here by reference, so the last search leaves the
        // result. A null screen skips the wait, and a failed push gives null at once instead of
        // after the timeout.
        results* panel = nullptr;
        const bool made = screen && QTest::qWaitFor([&] {
            panel = qobject_cast<results*>(TestSupport::findItem(screen, "results"));
            return panel != nullptr;
        });
        return made ? panel : nullptr;
    }
    static WordKart* openCard()
    {
        // Takes the first WordKart and passes over popups of other types. It looks once and does
        // not wait: right after a click it proves the card opened within that click, while closing
        // has to be polled with QTRY_VERIFY.
        for (PopupDialog* d : PopupDialog::openPopups())
            if (auto* card = qobject_cast<WordKart*>(d))
                return card;
        return nullptr;
    }
    static QQuickItem* row(results* panel, int index)
    {
        auto* list = qobject_cast<QQuickItem*>(TestSupport::findItem(panel, "container"));
        // A list view keeps items only for rows near its viewport, so the row is first scrolled to
        // the top (mode 0, the view's Beginning). Without this a row far down would have no item
        // to find by name.
        if (list)
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
        return TestSupport::findItem(panel, QStringLiteral("word_%1").arg(index));
    }

private slots:
    // Medal only at a word score of exactly 4.
    void medalRule_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("picture");
        // The 5 is there to show that the rule is an equality: a rule of "four or more" would pass
        // 0 to 4 and fail on this row.
        for (int s : {0, 1, 2, 3, 5})
            QTest::addRow("%d", s) << s << "assets/status/nomedal.png";
        QTest::newRow("4") << 4 << "assets/status/medal.png";
    }
    void medalRule()
    {
        QFETCH(int, score);
        QFETCH(QString, picture);
        QCOMPARE(resultRender::decorationFor(score), picture);
    }

    // Font size bands at their edges, on a card 300 wide.
    void sizeBands_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("size");
        // Both sides of each edge are listed: 15/16, 40/41, 60/61 and 99/100. At width 300 the
        // sizes are fixed shares of the width: 45 is 0.15, 30 is 0.10, 24 is 0.08, 18 is 0.06 and
        // 15 is 0.05. An empty text gets the smallest share, like one of 100 characters or more.
        const QList<QPair<int, int>> cases{{0, 15},  {1, 45},  {15, 45}, {16, 30}, {40, 30},  {41, 24},
                                           {60, 24}, {61, 18}, {99, 18}, {100, 15}, {250, 15}};
        for (const auto& [n, size] : cases)
            QTest::addRow("%d characters", n) << n << size;
    }
    void sizeBands()
    {
        QFETCH(int, length);
        QFETCH(int, size);
        // The text is made from its length alone; length 0 gives an empty string, which is how the
        // first row reaches that case.
        QCOMPARE(WordKart::sizeFor(QString(length, QLatin1Char('a')), 300), size);
        // The whole part is kept: 0.15 x 299 = 44.85.
        if (length == 1)
            QCOMPARE(WordKart::sizeFor(QStringLiteral("a"), 299), 44);
    }

    // The screen lists the level's words with their pictures and marks; a pick
    // opens the card, which turns, replays and closes.
    void resultsAndCard()
    {
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        f.device.systemCode = QStringLiteral("en");
        f.addLearner();
        f.setLevel({});
        // One digit per word, 40 in all: word 1 scores 4 and gets the medal, words 2 to 40 score 2
        // and do not.
        const QString scores = QStringLiteral("4") + QString(39, QLatin1Char('2'));
        QStringList learning{QStringLiteral("hello")};
        learning << QString();
        // Starts at 3 because two entries are already in the list, so index n - 1 holds the text
        // of word n up to index 39.
        for (int n = 3; n <= 40; ++n)
            learning << QStringLiteral("word %1").arg(n);
        // 38 characters, which falls in the 16 to 40 band, so this word's card must use 0.10 of
        // the width where "hello" uses 0.15.
        learning[2] = QStringLiteral("a sentence that is longer than fifteen");
        QStringList main{QStringLiteral("merhaba, nasılsın bugün arkadaşım?")};
        f.addWords(scores, learning, main);
        f.addPictures();
        QVERIFY(f.start());
        auto* screen = f.push<kelimeler>(QStringLiteral("kelimeler"));
        QVERIFY(screen);
        QCOMPARE(TestSupport::findItem(screen, "lblpart")->property("text").toString(), QStringLiteral("The Alphabet"));
        results* panel = panelOf(screen);
        QVERIFY(panel);
        // Lets the event loop run for a moment so that the picture shows a painted list.
        QTest::qWait(30);
        TestSupport::screenshot(f.window(), QStringLiteral("word-results-en_US"));
        QCOMPARE(panel->words()->rowCount(), 40);
        QCOMPARE(panel->words()->at(0).learningword, QStringLiteral("hello"));
        // Word ids count from 1 and rows from 0, so the last row, 39, holds word 40.
        QCOMPARE(panel->words()->at(39).wordID, 40);
        // The item found by name is only the row's outer item; the resultRender that knows the
        // picture and the text is in its "item" property.
        auto* first = qobject_cast<resultRender*>(row(panel, 0)->property("item").value<QObject*>());
        QVERIFY(first);
        QVERIFY(first->decoration().toLocalFile().endsWith("assets/status/medal.png"));
        QCOMPARE(first->message(), QStringLiteral("hello"));
        auto* second = qobject_cast<resultRender*>(row(panel, 1)->property("item").value<QObject*>());
        QVERIFY(second->decoration().toLocalFile().endsWith("assets/status/nomedal.png"));

        TestSupport::click(row(panel, 0));
        WordKart* card = openCard();
        QVERIFY(card);
        QCOMPARE(card->txt(), QStringLiteral("hello"));
        // 80% of the screen each way, centred.
        QObject* view = card->view();
        QVERIFY(view);
        // The size is 0.8 of the screen and the position 0.1, since centring leaves (1 - 0.8) / 2
        // on each side.
        QCOMPARE(view->property("width").toReal(), f.active()->width() * 0.8);
        QCOMPARE(view->property("height").toReal(), f.active()->height() * 0.8);
        QCOMPARE(view->property("x").toReal(), f.active()->width() * 0.1);
        QCOMPARE(view->property("y").toReal(), f.active()->height() * 0.1);
        // The screen behind the card is dimmed while the card is open; the check after closing
        // expects full opacity again.
        QCOMPARE(f.active()->opacity(), 0.3);
        // "hello" has 5 characters, so the 0.15 band applies. The int() cuts the fraction off just
        // as sizeFor does; rounding here would differ for some window widths.
        QCOMPARE(card->fontSize(), int(card->cardSize().width() * 0.15));
        QCOMPARE(card->fontFamily(), QStringLiteral("arabicFont"));
        auto* label = TestSupport::findItem(f.window(), "txt");
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), QStringLiteral("hello"));
        // Turn: the main text and its size, then back.
        TestSupport::click(label);
        QCOMPARE(label->property("text").toString(), QStringLiteral("merhaba, nasılsın bugün arkadaşım?"));
        // The main text has 34 characters, so the size must be worked out again on each turn and
        // not kept from the 5 characters of the other side.
        QCOMPARE(card->fontSize(), int(card->cardSize().width() * 0.10));
        // The button turns the card just as a click on the text does, so this second turn brings
        // the first side back.
        TestSupport::click(TestSupport::findItem(f.window(), "translateit"));
        QCOMPARE(card->txt(), QStringLiteral("hello"));
        QCOMPARE(card->fontSize(), int(card->cardSize().width() * 0.15));
        // Replay: the word's own sound.
        const int before = f.sounds.started().size();
        TestSupport::click(TestSupport::findItem(f.window(), "playagain"));
        TestSupport::click(TestSupport::findItem(f.window(), "imaj"));
        // Counted from before the clicks, because other sounds may have started already; the
        // button and the picture together must add exactly two.
        QCOMPARE(f.sounds.started().size(), before + 2);
        QCOMPARE(QUrl(f.sounds.started().last()).toString(), panel->words()->at(0).ses);

        TestSupport::click(TestSupport::findItem(f.window(), "kapat"));
        // Closing takes effect some time after the click, so this polls; the opacity is compared
        // only once the card is gone.
        QTRY_VERIFY(!openCard());
        QCOMPARE(f.active()->opacity(), 1.0);

        // The row already selected opens no card; another row opens its own.
        TestSupport::click(row(panel, 0));
        QVERIFY(!openCard());
        TestSupport::click(row(panel, 2));
        QVERIFY(openCard());
        QCOMPARE(openCard()->txt(), learning[2]);
        QCOMPARE(openCard()->fontSize(), int(openCard()->cardSize().width() * 0.10));
        TestSupport::click(TestSupport::findItem(f.window(), "kapat"));
        QTRY_VERIFY(!openCard());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The card's font: "gulim" for Korean text, "arabicFont" for every other language.
    void cardFonts_data()
    {
        QTest::addColumn<int>("main");
        QTest::addColumn<int>("learning");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("learningFamily");
        QTest::addColumn<QString>("mainFamily");
        QTest::addColumn<QString>("picture");
        // Ids and texts go together: 10 stands beside the Korean texts, and the side that has it
        // is the side that expects "gulim". An empty picture name leaves out the screenshots at
        // the end of the test.
        QTest::newRow("Korean learnt") << 1 << 10 << "안녕하세요" << "merhaba" << "gulim" << "arabicFont" << "card-korean";
        QTest::newRow("Korean main") << 10 << 2 << "hello" << "안녕하세요" << "arabicFont" << "gulim" << "";
        QTest::newRow("Arabic learnt") << 2 << 8 << "مرحبا بالعالم" << "hello world" << "arabicFont" << "arabicFont"
                                       << "card-arabic";
        QTest::newRow("Latin both") << 1 << 2 << "good morning" << "günaydın" << "arabicFont" << "arabicFont" << "";
    }
    void cardFonts()
    {
        QFETCH(int, main);
        QFETCH(int, learning);
        QFETCH(QString, word);
        QFETCH(QString, translation);
        QFETCH(QString, learningFamily);
        QFETCH(QString, mainFamily);
        QFETCH(QString, picture);
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        f.mainLang = main;
        f.learnLang = learning;
        f.addLearner();
        f.setLevel({});
        f.addWords({}, {word}, {translation});
        f.addPictures(3);
        QVERIFY(f.start());
        auto* screen = f.push<kelimeler>(QStringLiteral("kelimeler"));
        results* panel = panelOf(screen);
        QVERIFY(panel);
        // Only one text was given, yet the list has 40 rows: the number of rows does not follow
        // the number of texts.
        QCOMPARE(panel->words()->rowCount(), 40);
        TestSupport::click(row(panel, 0));
        WordKart* card = openCard();
        QVERIFY(card);
        auto* label = TestSupport::findItem(f.window(), "txt");
        QCOMPARE(label->property("text").toString(), word);
        QCOMPARE(card->fontFamily(), learningFamily);
        // The card's own property and the font the label really uses are compared apart, since a
        // card with the right family proves nothing if the label does not take it up.
        QCOMPARE(label->property("font").value<QFont>().family(), learningFamily);
        // Right-to-left text keeps the layout's direction.
        QCOMPARE(label->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
        // Turned by a direct call, without a click: the label has to follow the card's state by
        // itself.
        card->turn();
        QCOMPARE(label->property("text").toString(), translation);
        QCOMPARE(card->fontFamily(), mainFamily);
        QCOMPARE(label->property("font").value<QFont>().family(), mainFamily);
        TestSupport::click(TestSupport::findItem(f.window(), "kapat"));
        QTRY_VERIFY(!openCard());

        // The card in both interface languages, each on a new results screen.
        if (!picture.isEmpty()) {
            for (const QString locale : {"en_US", "tr_TR"}) {
                ResourceManager::instance()->setLocaleChain({locale});
                results* shown = panelOf(f.push<kelimeler>(QStringLiteral("kelimeler")));
                QVERIFY(shown);
                TestSupport::click(row(shown, 0));
                QVERIFY(openCard());
                QTest::qWait(30);
                TestSupport::screenshot(f.window(), QStringLiteral("%1-%2").arg(picture, locale));
                TestSupport::click(TestSupport::findItem(f.window(), "kapat"));
                QTRY_VERIFY(!openCard());
            }
            // The resource manager is one instance for the whole process, so the last locale of
            // the loop would otherwise carry over into the tests that run after this one.
            ResourceManager::instance()->setLocaleChain({"en_US"});
        }
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A level whose words are not built yet: an empty list, nothing else.
    void emptyLevelAndBack()
    {
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        QVERIFY(f.start());
        auto* screen = f.push<kelimeler>(QStringLiteral("kelimeler"));
        results* panel = panelOf(screen);
        QVERIFY(panel);
        // addWords was not called here, and that gives 0 rows, whereas a single text gives the
        // full 40.
        QCOMPARE(panel->words()->rowCount(), 0);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        TestSupport::click(TestSupport::findItem(screen, "back"));
        QCOMPARE(f.activeName(), QStringLiteral("egzersizler"));
        // The new menu's entry steps ran: it tried to make the words (this
        // level has no word lists, so it reports that they are not ready).
        auto* menu = qobject_cast<egzersizler*>(f.active());
        QVERIFY(menu);
        QTRY_COMPARE(menu->words(), egzersizler::Failed);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Completion on the panel's scale: four points a word.
    void levelCompletion_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("completes");
        // 160 is 40 words at 4 points each, so 159 is the highest total that must not complete the
        // level. 80 would be full marks on the other scale and must not count as such here.
        QTest::newRow("80, the exercises' full score") << 80 << false;
        QTest::newRow("159") << 159 << false;
        QTest::newRow("160") << 160 << true;
    }
    void levelCompletion()
    {
        QFETCH(int, points);
        QFETCH(bool, completes);
        MenuApp f;
        f.addLearner();
        // The level under test is 3, as the message below shows. Level 4 is stored closed first,
        // so that its opening can only come from this screen.
        f.setLevel({{"levelpoint", points}});
        f.setLevel({{"isopen", 0}}, 4);
        f.addWords();
        QVERIFY(f.start());
        auto* screen = f.push<kelimeler>(QStringLiteral("kelimeler"));
        // Waiting for the panel is the only wait in this test: by the time the panel exists,
        // completion must be stored and its message shown.
        QVERIFY(panelOf(screen));
        QCOMPARE(f.levelValue("iscomplate").toInt(), completes ? 1 : 0);
        QCOMPARE(f.levelValue("isopen", 4).toInt(), completes ? 1 : 0);
        QCOMPARE(MenuApp::openMessage(),
                 completes ? QStringLiteral("Tebrikler, Level 3 Başarıyla Tamamlandı. Level 4'nin Klidi Açıldı! ")
                           : QStringLiteral("<none>"));
    }
};

DORV_TEST_MAIN(tst_kelimeler)
#include "tst_kelimeler.moc"
