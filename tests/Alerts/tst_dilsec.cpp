#include "../views/OnboardingFixture.h"

#include "Alerts/bilgi.h"
#include "Alerts/dilsec.h"
#include "StandInServer.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/general.h"
#include "platform/AppSettings.h"
#include "platform/NetworkState.h"
#include "platform/ResourceManager.h"
#include "platform/Timers.h"

#include <QSignalSpy>

using namespace TestSupport;

namespace {
// Reports no connection of either kind, so the chooser takes its offline path without the
// machine's network being touched.
struct Offline : NetworkState
{
    bool connected() const override { return false; }
    bool wifi() const override { return false; }
};

// Reads in the locale chain that is set at the moment of the call, so it must be called before a
// test puts the chain back.
QString buttons(const char* key) { return ResourceManager::instance()->getString("buttons", QLatin1String(key)); }

// The account's languages as the sign-in pages hand them: rows with their class ids.
QList<langObje*> registered(SqLiteService& db, QObject* owner, const QList<QPair<int, int>>& classes)
{
    QList<langObje*> out;
    for (const auto& [langId, classId] : classes) {
        langObje* l = db.getLangByID(langId, owner);
        l->setClass_id(classId);
        db.updateLangs(*l);
        out.append(l);
    }
    return out;
}

int rowCount(QQuickItem* list) { return list->property("count").toInt(); }

// A fresh database, with the stand-in as the web service.
struct Served
{
    TestStorage storage;
    StandInServer server;
    bool start()
    {
        storage.installDatabase();
        if (!server.listen())
            return false;
        useStandIn(server);
        return true;
    }
};
} // namespace

class tst_dilsec : public QObject
{
    Q_OBJECT
private slots:
    // Shortens the waits driven by the app's timers; cleanup puts the scale back to 1.0 for
    // whatever runs next.
    void init() { Timers::setScale(0.05); }
    void cleanup()
    {
        Timers::setScale(1.0);
        AppSettings::clearOverrides();
    }

    void listsTheCallersLanguagesAndTogglesToTheUnregistered_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("english");
        QTest::newRow("en_US") << "en_US" << "English";
        QTest::newRow("tr_TR") << "tr_TR" << QStringLiteral("İngilizce");
    }
    void listsTheCallersLanguagesAndTogglesToTheUnregistered()
    {
        QFETCH(QString, locale);
        QFETCH(QString, english);
        TestDevice device;
        // The device names its languages with a hyphen, the resource chain with an underscore:
        // en_US becomes en-US.
        device.languages = {QString(locale).replace(QLatin1Char('_'), QLatin1Char('-'))};
        ResourceManager::instance()->setLocaleChain({locale});
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        OnboardingApp h;
        QVERIFY(h.start(false));
        QQuickItem* view = h.active();
        SqLiteService db;
        // Handed to the database as owner of the language objects. It has to live as long as the
        // chooser uses the list.
        QObject owner;
        const QList<langObje*> mine = registered(db, &owner, {{2, 501}, {3, 502}, {8, 503}});

        UserObj user;
        user.id = 77;
        // List and user are given in the callback, so they are in place when the dialog comes up.
        auto* chooser = PopupDialog::open<dilsec>(QString(), [&](dilsec& c) {
            c.setLangList(mine);
            c.setUser(user);
        });

        QCOMPARE(chooser->activeView(), view);
        // The chooser hides the view beneath it completely, unlike the message dialogs that just
        // dim it.
        QCOMPARE(view->opacity(), 0.0);
        const QObject* frame = chooser->view();
        QCOMPARE(QRectF(frame->property("x").toReal(), frame->property("y").toReal(), frame->property("width").toReal(),
                        frame->property("height").toReal()),
                 QRectF(405 * 0.05, 0, 405 * 0.9, 720 * 0.8));
        QQuickItem* list = findItem(h.window(), QStringLiteral("lstMainLang"));
        QQuickItem* toggle = findItem(h.window(), QStringLiteral("addnewlang"));
        QQuickItem* title = findItem(h.window(), QStringLiteral("title"));
        QVERIFY(list && toggle && title);
        QTRY_COMPARE(rowCount(list), 3);
        QCOMPARE(title->property("text").toString(), buttons("TITLE_LEARNING_LANGUAGES"));
        // The toggle names the list it leads to, not the one on show; the title does the opposite.
        // Both texts swap on each toggle.
        QCOMPARE(toggle->property("text").toString(), buttons("TITLE_ADD_NEW_LANGUAGE"));
        QQuickItem* row = findItem(list, QStringLiteral("lang_2"));
        QVERIFY(row);
        QCOMPARE(findItem(row, QStringLiteral("label"))->property("text").toString(), english);
        // With no icon file the row shows the language's own short name, in its script's font.
        QCOMPARE(findItem(row, QStringLiteral("mark"))->property("text").toString(), QStringLiteral("En"));
        // A language in another script shows that the font is chosen per row and not for the whole
        // list.
        QQuickItem* arabic = findItem(list, QStringLiteral("lang_8"));
        QVERIFY(arabic);
        QCOMPARE(findItem(arabic, QStringLiteral("mark"))->property("text").toString(), QStringLiteral("عر"));
        QCOMPARE(findItem(arabic, QStringLiteral("mark"))->property("font").value<QFont>().family(),
                 QStringLiteral("arabicFont"));
        QVERIFY(toggle->isVisible());
        screenshot(h.window(), QStringLiteral("dilsec_registered_") + locale);

        click(toggle);
        QVERIFY(chooser->addMode());
        // The database knows 20 languages and three have a class, so 17 are left to add.
        QTRY_COMPARE(rowCount(list), 20 - 3);
        QVERIFY(!findItem(list, QStringLiteral("lang_2")));
        QVERIFY(findItem(list, QStringLiteral("lang_4")));
        QCOMPARE(title->property("text").toString(), buttons("TITLE_WANT_LEARNING_LANGUAGES"));
        QCOMPARE(toggle->property("text").toString(), buttons("TITLE_LEARNING_LANGUAGES"));
        screenshot(h.window(), QStringLiteral("dilsec_unregistered_") + locale);

        click(toggle);
        QVERIFY(!chooser->addMode());
        // The caller's list must come back in full, so toggling cannot have used it up.
        QTRY_COMPARE(rowCount(list), 3);
        QCOMPARE(title->property("text").toString(), buttons("TITLE_LEARNING_LANGUAGES"));
        QCOMPARE(toggle->property("text").toString(), buttons("TITLE_ADD_NEW_LANGUAGE"));
        // The shared chain is set back here because cleanup does not do it. It comes after the
        // last comparison of texts, which needs the test's locale.
        ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")});
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A choice closes once with the language; whether the view comes back
    // depends on the caller going on.
    void choiceClosesOnceWithTheLanguage_data()
    {
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<double>("opacityAfter");
        // The callback's return value decides: true means the caller goes on to another page, so
        // the view stays hidden and does not flash up in between; false brings it back to 1.0.
        QTest::newRow("caller goes on") << true << 0.0;
        QTest::newRow("leads nowhere") << false << 1.0;
    }
    void choiceClosesOnceWithTheLanguage()
    {
        QFETCH(bool, goesOn);
        QFETCH(double, opacityAfter);
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        OnboardingApp h;
        QVERIFY(h.start(false));
        QQuickItem* view = h.active();
        SqLiteService db;
        QObject owner;
        const QList<langObje*> mine = registered(db, &owner, {{2, 501}, {5, 505}});

        int closes = 0;
        int chosenId = 0, chosenClass = 0;
        bool committed = false;
        // The ids are copied inside the callback, since the language must not be used once the
        // dialog is gone. The null checks cover a close without a language.
        QPointer<dilsec> chooser = dilsec::choose(mine, std::nullopt, [&](bool commit, langObje* lang) {
            ++closes;
            committed = commit;
            chosenId = lang ? lang->id() : 0;
            chosenClass = lang ? lang->class_id() : 0;
            return goesOn;
        });
        QVERIFY(chooser);
        QQuickItem* row = nullptr;
        // Rows are made by the list as it needs them, so the row is looked up repeatedly until it
        // exists.
        QTRY_VERIFY((row = findItem(h.window(), QStringLiteral("lang_5"))));
        click(row);
        // The click may already have destroyed the dialog, in which case there is nothing left to
        // tap.
        if (chooser)
            chooser->tap(1); // a second tap after the choice changes nothing
        QCOMPARE(closes, 1);
        QVERIFY(committed);
        QCOMPARE(chosenId, 5);
        // The class comes along with the language: 505 was given to language 5 above.
        QCOMPARE(chosenClass, 505);
        QCOMPARE(view->opacity(), opacityAfter);
        QTRY_VERIFY(chooser.isNull());
        QVERIFY(OnboardingApp::noPopups());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void closePictureBringsTheViewBack()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        OnboardingApp h;
        QVERIFY(h.start(false));
        QQuickItem* view = h.active();
        // Opened with neither a list nor a user, the barest state the dialog has to cope with.
        auto* chooser = PopupDialog::open<dilsec>();
        QSignalSpy closed(chooser, &PopupDialog::closed);
        QQuickItem* toggle = findItem(h.window(), QStringLiteral("addnewlang"));
        // No account: the empty list offers no add mode either, and no button for it.
        QVERIFY(!toggle->isEnabled());
        QVERIFY(!toggle->isVisible());
        // Called directly, past the hidden button, to show that the method itself refuses add mode
        // without an account.
        chooser->toggle();
        QVERIFY(!chooser->addMode());
        QCOMPARE(rowCount(findItem(h.window(), QStringLiteral("lstMainLang"))), 0);
        screenshot(h.window(), QStringLiteral("dilsec_empty"));

        click(findItem(h.window(), QStringLiteral("btnclose")));
        QCOMPARE(closed.count(), 1);
        // Closing by the picture counts as no choice: commit is false.
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QCOMPARE(view->opacity(), 1.0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The list takes the keyboard: arrows move, Enter chooses; rows and the
    // close picture are announced with their names.
    void keyboardChoosesAndControlsAreNamed()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        OnboardingApp h;
        QVERIFY(h.start(false));
        SqLiteService db;
        QObject owner;
        const QList<langObje*> mine = registered(db, &owner, {{2, 501}, {3, 502}, {8, 503}});
        int chosenId = 0;
        QPointer<dilsec> chooser = dilsec::choose(mine, std::nullopt, [&](bool, langObje* lang) {
            chosenId = lang ? lang->id() : 0;
            return false;
        });
        QVERIFY(chooser);
        QQuickItem* list = findItem(h.window(), QStringLiteral("lstMainLang"));
        QTRY_COMPARE(rowCount(list), 3);
        // Keys go to the item with the focus. Sent too early they would be lost and the index
        // below would be off.
        QTRY_VERIFY(list->hasActiveFocus());
        QQuickItem* row = findItem(list, QStringLiteral("lang_3"));
        QVERIFY(row);
        QCOMPARE(accessibleRole(row), QAccessible::ListItem);
        // The announced name has to be the visible label, so what is heard and what is seen agree.
        QCOMPARE(accessibleName(row), findItem(row, QStringLiteral("label"))->property("text").toString());
        QVERIFY(!accessibleName(row).isEmpty());
        QQuickItem* close = findItem(h.window(), QStringLiteral("btnclose"));
        QCOMPARE(accessibleRole(close), QAccessible::Button);
        QCOMPARE(accessibleName(close), buttons("A11Y_CLOSE"));
        QVERIFY(close->height() >= 48);

        QTest::keyClick(h.window(), Qt::Key_Down);
        QTest::keyClick(h.window(), Qt::Key_Down);
        // With three rows the last index is 2. From row 0 the third press has nowhere to go and
        // stays on 2, and Up then leads to 1. A list that wrapped round would end elsewhere.
        QTest::keyClick(h.window(), Qt::Key_Down);
        QTest::keyClick(h.window(), Qt::Key_Up);
        QCOMPARE(list->property("currentIndex").toInt(), 1);
        QTest::keyClick(h.window(), Qt::Key_Return);
        // Index 1 is language 3, because the rows keep the order of the caller's list: 2, 3, 8.
        QCOMPARE(chosenId, 3);
        QTRY_VERIFY(chooser.isNull());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void addModeAddsTheLanguageToTheAccount()
    {
        QmlWarningGuard guard;
        Served served;
        QVERIFY(served.start());
        StandInServer& server = served.server;
        StandInAccount account;
        account.email = QStringLiteral("ada@example.org");
        account.classLangs = {2};
        const int userId = server.addAccount(account);

        OnboardingApp h;
        QVERIFY(h.start(false));
        SqLiteService db;
        QObject owner;
        // The class is made on the server first and its id is stored locally, so both sides agree
        // that language 2 is taken.
        const QList<langObje*> mine = registered(db, &owner, {{2, server.addClass(userId, 2)}});
        UserObj user;
        user.id = userId;
        auto* chooser = PopupDialog::open<dilsec>(QString(), [&](dilsec& c) {
            c.setLangList(mine);
            c.setUser(user);
        });
        QSignalSpy closed(chooser, &PopupDialog::closed);
        int chosenId = 0, chosenClass = 0;
        // A second listener beside the spy: the spy keeps the variant, but the pointer in it may
        // be dead by the time the test reads it.
        connect(chooser, &dilsec::closed, this, [&](bool, const QVariant& data) {
            auto* lang = data.value<langObje*>();
            chosenId = lang ? lang->id() : 0;
            chosenClass = lang ? lang->class_id() : 0;
        });

        click(findItem(h.window(), QStringLiteral("addnewlang")));
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = findItem(h.window(), QStringLiteral("lang_6"))));
        click(row);
        // The request is still running, so the dialog has to ignore this tap; the request count of
        // 1 below proves it.
        click(row); // taps while the request runs change nothing
        // The close waits for the server's reply, so it is polled here, while a plain choice
        // closes within the click.
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(server.requestCount(QStringLiteral("addnewdemolang")), 1);
        // The count above makes sure that there is a request to dereference.
        const StandInRequest sent = *server.lastRequest(QStringLiteral("addnewdemolang"));
        // Compares the whole list, so an extra field or another order fails too.
        QCOMPARE(sent.names(), (QStringList{QStringLiteral("user_id"), QStringLiteral("learning_language_id")}));
        QCOMPARE(sent.value(QStringLiteral("user_id")), QString::number(userId));
        QCOMPARE(sent.value(QStringLiteral("learning_language_id")), QStringLiteral("6"));
        QCOMPARE(closed.at(0).at(0).toBool(), true);
        QCOMPARE(chosenId, 6);
        // Language 6 had no class before. A positive id here shows that the reply was put on the
        // language before the dialog closed.
        QVERIFY(chosenClass > 0);
        // Storing the class is the caller's.
        std::unique_ptr<langObje> stored(db.getLangByID(6));
        QCOMPARE(stored->class_id(), 0);
        // Language 2 alone is registered, 20 - 1 = 19; language 6 still counts as unregistered
        // until the caller stores its class.
        QCOMPARE(db.getUnRegisteredLangs(&owner).size(), 19);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void failedAddKeepsTheChooserOpen_data()
    {
        QTest::addColumn<StandInServer::Fault>("fault");
        QTest::newRow("dropped") << StandInServer::Fault::Drop;
        QTest::newRow("not json") << StandInServer::Fault::NotJson;
    }
    void failedAddKeepsTheChooserOpen()
    {
        QFETCH(StandInServer::Fault, fault);
        QmlWarningGuard guard;
        Served served;
        QVERIFY(served.start());
        StandInServer& server = served.server;
        // The fault is tied to this one request name, and set before the app starts.
        server.setFault(fault, QStringLiteral("addnewdemolang"));
        OnboardingApp h;
        QVERIFY(h.start(false));
        UserObj user;
        user.id = 5;
        auto* chooser = PopupDialog::open<dilsec>(QString(), [&](dilsec& c) {
            c.setUser(user);
        });
        QSignalSpy closed(chooser, &PopupDialog::closed);
        // With a user set, add mode is allowed even though no list was given.
        chooser->toggle();
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = findItem(h.window(), QStringLiteral("lang_3"))));
        click(row);
        // Busy is set within the click, before any reply can arrive. Its return to false is the
        // sign that the failure has been handled.
        QVERIFY(chooser->busy());
        QTRY_VERIFY(!chooser->busy());
        // At least one, so that the test also holds if the failed request is sent again.
        QVERIFY(server.requestCount(QStringLiteral("addnewdemolang")) >= 1);
        QCOMPARE(closed.count(), 0);
        QVERIFY(chooser->isOpen());
        // The dialog stays in the list of languages to add, so the user can tap again at once.
        QVERIFY(chooser->addMode());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void offlineAddModeSaysSoAndStaysOpen()
    {
        QmlWarningGuard guard;
        Served served;
        QVERIFY(served.start());
        StandInServer& server = served.server;
        Offline offline;
        // Set before the app starts and kept through the tap, because the connection is asked for
        // when the language is chosen.
        NetworkState::setInstance(&offline);
        OnboardingApp h;
        QVERIFY(h.start(false));
        UserObj user;
        user.id = 5;
        auto* chooser = PopupDialog::open<dilsec>(QString(), [&](dilsec& c) {
            c.setUser(user);
        });
        QSignalSpy closed(chooser, &PopupDialog::closed);
        chooser->toggle();
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = findItem(h.window(), QStringLiteral("lang_3"))));
        click(row);
        // The replacement is a local object. It is taken out before the comparisons, since a
        // failed one leaves the test at once and would leave a dangling pointer behind.
        NetworkState::setInstance(nullptr);
        QCOMPARE(OnboardingApp::openMessage("bilgi"), ResourceManager::instance()->getString("alerts", "NETWORK_ERROR"));
        // No request of any kind was sent: the connection is checked first and the message is
        // shown instead of waiting for a failure.
        QCOMPARE(server.requestCount(), 0);
        QCOMPARE(closed.count(), 0);
        QVERIFY(chooser->isOpen());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Removed with every popup: no close event, the screen stays hidden.
    void removalGivesNoCloseEvent()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        OnboardingApp h;
        QVERIFY(h.start(false));
        QPointer<dilsec> chooser = PopupDialog::open<dilsec>();
        QSignalSpy closed(chooser.data(), &PopupDialog::closed);
        general().removeAllPopup();
        QTRY_VERIFY(chooser.isNull());
        QCOMPARE(closed.count(), 0);
        // A close without a choice would have brought this back to 1.0; removal does not touch the
        // view.
        QCOMPARE(h.active()->opacity(), 0.0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Closed while the add request runs: one close, without a choice; the reply is dropped.
    void closingWhileAddingEndsOnce()
    {
        QmlWarningGuard guard;
        Served served;
        QVERIFY(served.start());
        StandInServer& server = served.server;
        // The server takes the request and holds back the reply, which keeps the dialog busy for
        // as long as the test needs.
        server.setFault(StandInServer::Fault::Stall, QStringLiteral("addnewdemolang"));
        OnboardingApp h;
        QVERIFY(h.start(false));
        UserObj user;
        user.id = 5;
        auto* chooser = PopupDialog::open<dilsec>(QString(), [&](dilsec& c) {
            c.setUser(user);
        });
        QSignalSpy closed(chooser, &PopupDialog::closed);
        // The language goes with the dialog: read it while the signal is delivered.
        int closedId = -1;
        QObject::connect(chooser, &PopupDialog::closed, [&closedId](bool, const QVariant& data) {
            if (auto* lang = data.value<langObje*>())
                closedId = lang->id();
        });
        chooser->toggle();
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = findItem(h.window(), QStringLiteral("lang_3"))));
        click(row);
        QVERIFY(chooser->busy());
        // Waits until the request has reached the server, so the close really falls between
        // sending and reply.
        QTRY_COMPARE(server.requestCount(QStringLiteral("addnewdemolang")), 1);
        click(findItem(h.window(), QStringLiteral("btnclose")));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        // The tapped language is still delivered although commit is false. A caller has to look at
        // commit, not at whether there is a language.
        QCOMPARE(closedId, 3);
        // The view comes back at once and does not wait for the request to end.
        QCOMPARE(h.active()->opacity(), 1.0);
        QVERIFY(OnboardingApp::noPopups());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_dilsec)
#include "tst_dilsec.moc"
