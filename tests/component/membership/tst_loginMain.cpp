#include "SignInFixture.h"

#include "Alerts/dilsec.h"
#include "MediaDoubles.h"
#include "ProviderDoubles.h"
#include "StandInProviders.h"
#include "main/veritabani/SqLiteService.h"

using namespace SignInTest;

namespace {

// The page with the providers played by the stand-in.
struct Social
{
    // Declared first because sound refers into it: members are built in this order and destroyed
    // in reverse, so the fixture outlives the doubles below.
    Fixture f;
    FakeSoundSystem& sound = f.sound;
    // Tests count the provider pages in opened, and set ignore to play a page that does not come
    // back.
    FollowingBrowser browser;
    RecordingAppEvents events;
    // Null until start has got past the fixture's own start.
    StandInProviders* providers = nullptr;

    // The server has to be running before its base address can be read, so the fixture starts
    // first and the provider settings follow. Returns false if the fixture fails to start or
    // loginMain does not appear; the tests stop there.
    bool start()
    {
        if (!f.start())
            return false;
        providers = providerRoutesOf(f.server);
        const QString base = f.server.baseUrl();
        AppSettings::set(ProviderSettings::FacebookAuthorizeUrl, base + "facebook/dialog/oauth");
        AppSettings::set(ProviderSettings::FacebookTokenUrl, base + "facebook/oauth/access_token");
        AppSettings::set(ProviderSettings::FacebookGraphUrl, base + "facebook/me");
        AppSettings::set(ProviderSettings::GoogleAuthorizeUrl, base + "google/auth");
        AppSettings::set(ProviderSettings::GoogleTokenUrl, base + "google/token");
        AppSettings::set(ProviderSettings::GoogleProfileUrl, base + "google/userinfo");
        return f.waitForPage(QStringLiteral("loginMain"));
    }

    int addSocial(const QString& type, QList<int> classes)
    {
        StandInAccount a;
        a.usertype = type;
        a.socialId = type == QLatin1String("fb") ? QStringLiteral("104857600123456") : QStringLiteral("117234567890123456789");
        a.email = QStringLiteral("social@example.com");
        a.name = QStringLiteral("Zeynep");
        a.surname = QStringLiteral("Kaya");
        a.mainlang = 1;
        a.langcoin = 75;
        a.puan = 9;
        a.classLangs = classes;
        return f.server.addAccount(a);
    }

    // Counts exact name matches; each comparison adds 0 or 1.
    int eventCount(const QString& name) const
    {
        int n = 0;
        for (const auto& e : events.events)
            n += e.name == name;
        return n;
    }
};

// Waits up to 15 seconds for the class chooser among the open popups and returns null if it does
// not come. The cast skips other popups, such as the wait dialog that may be open before it. The
// caller does not own the result.
dilsec* openChooser()
{
    dilsec* found = nullptr;
    const bool ok = QTest::qWaitFor([&] {
        for (PopupDialog* d : PopupDialog::openPopups())
            if (auto* c = qobject_cast<dilsec*>(d))
                found = c;
        return found != nullptr;
    }, 15000);
    return ok ? found : nullptr;
}
}

class tst_loginMain : public QObject
{
    Q_OBJECT
private slots:
    // At this scale a two-minute limit runs out in 2.4 seconds.
    void init() { Timers::setScale(0.02); }
    void cleanup() { Timers::setScale(1.0); }

    void createdPageLogsItsEvent()
    {
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        // Exactly one: a page created twice during start would log it twice.
        QCOMPARE(s.eventCount(QStringLiteral("level_atlandi")), 1);
        for (const char* name : {"btnSignInWithFacebook", "btnSignInWithGoogle", "btnforgetPassword", "lnkSignIn"})
            QVERIFY2(findItem(s.f.page(), QString::fromLatin1(name)), name);
        screenshot(s.f.app->window(), QStringLiteral("loginMain"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The checksocial form of a Facebook and of a Google sign-in, field for field.
    void checksocialFields_data()
    {
        QTest::addColumn<QString>("button");
        // The order is fixed by the test body: usercode, email, usertype, name. The names carry
        // spaces and Turkish letters, so a wrong encoding on the way shows up in the comparison.
        QTest::addColumn<QStringList>("values");
        QTest::newRow("facebook") << "btnSignInWithFacebook"
                                  << QStringList{"104857600123456", "ayse.ozturk@example.com", "fb", QStringLiteral("Ayşe Gül Öztürk")};
        QTest::newRow("google") << "btnSignInWithGoogle"
                                << QStringList{"117234567890123456789", "mehmet.sahin@example.com", "gg", QStringLiteral("Mehmet Şahin")};
    }
    void checksocialFields()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, values);
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        s.f.tap(button);
        QTRY_VERIFY_WITH_TIMEOUT(s.f.server.lastRequest(QStringLiteral("checksocial")).has_value(), 15000);
        const StandInRequest r = *s.f.server.lastRequest(QStringLiteral("checksocial"));
        // The list is compared in order and in full, so a missing, additional or moved field
        // fails.
        QCOMPARE(r.names(), (QStringList{"usercode", "email", "usertype", "name", "os", "device"}));
        QCOMPARE(r.value("usercode"), values.at(0));
        QCOMPARE(r.value("email"), values.at(1));
        QCOMPARE(r.value("usertype"), values.at(2));
        QCOMPARE(r.value("name"), values.at(3));
        // The value depends on the machine running the test, so it only has to be present.
        QVERIFY(!r.value("os").isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Known account with one class: straight on, that class's language active.
    void knownAccountWithOneClass()
    {
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        // One class, for language 4; the same 4 must come back as learninglang and as the active
        // langs row.
        const int id = s.addSocial(QStringLiteral("fb"), {4});
        s.f.tap(QStringLiteral("btnSignInWithFacebook"));
        QTRY_VERIFY_WITH_TIMEOUT(s.f.screen->flow()->completion() == OnboardingFlow::Finished, 15000);
        const QVariantMap u = s.f.rows(QStringLiteral("SELECT * FROM users")).first();
        QCOMPARE(u.value("id").toInt(), id);
        QCOMPARE(u.value("usertype").toString(), QStringLiteral("fb"));
        QCOMPARE(u.value("user").toString(), QStringLiteral("Zeynep Kaya"));
        QCOMPARE(u.value("sex").toString(), QStringLiteral("E"));
        QCOMPARE(u.value("learninglang").toInt(), 4);
        QCOMPARE(u.value("mainlang").toInt(), 1);
        QCOMPARE(u.value("langcoin").toInt(), 75);
        QCOMPARE(u.value("puan").toInt(), 9);
        // A provider sign-in has no password to store.
        QCOMPARE(u.value("password").toString(), QString());
        // The class id is given by the server, so it is read from there and then expected in two
        // local places: status in users and class_id in langs.
        const int classId = s.f.server.rows(QStringLiteral("classes")).first().value("id").toInt();
        QCOMPARE(u.value("status").toInt(), classId);
        const auto lang = s.f.rows(QStringLiteral("SELECT class_id, isactive FROM langs WHERE id = 4")).first();
        QCOMPARE(lang.value("class_id").toInt(), classId);
        QCOMPARE(lang.value("isactive").toInt(), 1);
        QCOMPARE(s.f.server.requestCount(QStringLiteral("checksocial")), 1);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Known account without a class: no local row here; on to the main language
    // with the account's id, name and coins in the record.
    void knownAccountWithoutClass()
    {
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        const int id = s.addSocial(QStringLiteral("fb"), {});
        s.f.tap(QStringLiteral("btnSignInWithFacebook"));
        QVERIFY(s.f.waitForPage(QStringLiteral("SelectMainLang"), 15000));
        const UserObj u = s.f.screen->flow()->user();
        QCOMPARE(u.id, id);
        QCOMPARE(u.user, QStringLiteral("Zeynep Kaya"));
        QCOMPARE(u.langcoin, 75);
        QCOMPARE(u.usertype, QStringLiteral("fb"));
        QVERIFY(u.password.isEmpty());
        QVERIFY(s.f.rows(QStringLiteral("SELECT id FROM users")).isEmpty());
        QVERIFY(PopupDialog::openPopups().isEmpty());
        // The language pages are still ahead, so onboarding must not count as complete.
        QCOMPARE(s.f.screen->flow()->completion(), OnboardingFlow::NotStarted);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Three classes: all rows get their class id in reply order, then the chooser.
    void knownAccountWithThreeClasses()
    {
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        // The languages are in no sorted order, so a chooser that sorted them would show 2, 5, 7
        // and fail against 5, 2, 7.
        s.addSocial(QStringLiteral("gg"), {5, 2, 7});
        s.f.tap(QStringLiteral("btnSignInWithGoogle"));
        dilsec* chooser = openChooser();
        QVERIFY(chooser);
        QCOMPARE(PopupDialog::openPopups().size(), 1); // the wait dialog is gone
        QList<int> shown;
        for (langObje* l : chooser->langList)
            shown << l->id();
        QCOMPARE(shown, (QList<int>{5, 2, 7}));
        const auto classes = s.f.server.rows(QStringLiteral("classes"));
        QCOMPARE(classes.size(), 3);
        for (const auto& c : classes) {
            const auto row = s.f.rows(QStringLiteral("SELECT class_id FROM langs WHERE id = ") + c.value("lang_id").toString());
            QCOMPARE(row.first().value("class_id").toInt(), c.value("id").toInt());
        }
        // With several classes the local user row must wait until the learner has picked one.
        QVERIFY(s.f.rows(QStringLiteral("SELECT id FROM users")).isEmpty());
        screenshot(s.f.app->window(), QStringLiteral("loginMain_chooser"));
        // Language 2 is second in the reply, so the choice cannot be confused with simply taking
        // the first class.
        QQuickItem* row = findItem(chooser->view(), QStringLiteral("lang_2"));
        QVERIFY(row);
        click(row);
        QTRY_VERIFY_WITH_TIMEOUT(s.f.screen->flow()->completion() == OnboardingFlow::Finished, 15000);
        const QVariantMap u = s.f.rows(QStringLiteral("SELECT * FROM users")).first();
        QCOMPARE(u.value("learninglang").toInt(), 2);
        QCOMPARE(u.value("usertype").toString(), QStringLiteral("gg"));
        // Here status is compared with the first row of the server's classes table, not with the
        // class of the language just picked.
        QCOMPARE(u.value("status").toInt(), classes.first().value("id").toInt());
        QCOMPARE(s.f.rows(QStringLiteral("SELECT id FROM langs WHERE isactive = 1")).first().value("id").toInt(), 2);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A new account goes to the main-language page with the reply's id and code and 200 coins.
    void newAccount()
    {
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        s.f.tap(QStringLiteral("btnSignInWithFacebook"));
        QVERIFY(s.f.waitForPage(QStringLiteral("SelectMainLang"), 15000));
        // No account was added beforehand, so the first row is the one this sign-in created.
        const auto account = s.f.server.rows(QStringLiteral("accounts")).first();
        const UserObj u = s.f.screen->flow()->user();
        QCOMPARE(u.id, account.value("id").toInt());
        // The coins tell the two paths apart: a known account from addSocial would bring 75.
        QCOMPARE(u.langcoin, 200);
        QCOMPARE(u.usertype, QStringLiteral("fb"));
        // The provider's id gives way to the account's code from the reply.
        QVERIFY(!account.value("usercode").toString().isEmpty());
        QCOMPARE(u.usercode, account.value("usercode").toString());
        QCOMPARE(u.email, QStringLiteral("ayse.ozturk@example.com"));
        QVERIFY(s.f.rows(QStringLiteral("SELECT id FROM users")).isEmpty());
        QVERIFY(PopupDialog::openPopups().isEmpty());
        screenshot(s.f.app->window(), QStringLiteral("loginMain_new_account"));

        // On through the languages: the account gets its class, the learner 200 coins.
        QTRY_VERIFY(findItem(s.f.page(), QStringLiteral("lang_1")));
        // The page can be current before its list has entries, which is why the row is awaited
        // before each click; findItem would otherwise have nothing to give.
        click(findItem(s.f.page(), QStringLiteral("lang_1")));
        QVERIFY(s.f.waitForPage(QStringLiteral("SelectLearningLang")));
        QTRY_VERIFY(findItem(s.f.page(), QStringLiteral("lang_2")));
        click(findItem(s.f.page(), QStringLiteral("lang_2")));
        QTRY_VERIFY_WITH_TIMEOUT(s.f.screen->flow()->completion() == OnboardingFlow::Finished, 15000);
        const QVariantMap row = s.f.rows(QStringLiteral("SELECT * FROM users")).first();
        // The local row is written only now, and must carry the same id and code the record held
        // before the language pages.
        QCOMPARE(row.value("id").toInt(), u.id);
        QCOMPARE(row.value("langcoin").toInt(), 200);
        QCOMPARE(row.value("usertype").toString(), QStringLiteral("fb"));
        QCOMPARE(row.value("usercode").toString(), u.usercode);
        QCOMPARE(row.value("learninglang").toInt(), 2);
        QCOMPARE(row.value("status").toInt(), s.f.server.rows(QStringLiteral("classes")).first().value("id").toInt());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Provider failures: nothing shown, nothing sent, the next tap works.
    void providerError_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("facebook") << "btnSignInWithFacebook";
        QTest::newRow("google") << "btnSignInWithGoogle";
    }
    void providerError()
    {
        QFETCH(QString, button);
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        s.providers->denyAuthorize = true;
        s.f.tap(button);
        // busy falling back to false is the only sign of the end, since a refusal shows no
        // message.
        QTRY_VERIFY_WITH_TIMEOUT(!s.f.page()->property("busy").toBool(), 15000);
        QCOMPARE(s.f.server.requestCount(QStringLiteral("checksocial")), 0);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        QCOMPARE(s.f.page()->objectName(), QStringLiteral("loginMain"));
        s.providers->denyAuthorize = false;
        s.f.tap(button);
        // The refused attempt sent nothing, so a count of 1 belongs to the second tap alone.
        QTRY_COMPARE_WITH_TIMEOUT(s.f.server.requestCount(QStringLiteral("checksocial")), 1, 15000);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The sign-in waits for the click to end, and starts also when it cannot play.
    void clickSound_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("ends") << false;
        QTest::newRow("fails") << true;
    }
    void clickSound()
    {
        QFETCH(bool, fails);
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        // Keeps the click sound playing until the test ends it, so the state in between can be
        // looked at.
        s.sound.autoFinish = false;
        s.f.tap(QStringLiteral("btnSignInWithFacebook"));
        QTRY_VERIFY(s.sound.playing());
        QVERIFY(s.sound.playing()->url.toString().endsWith(QLatin1String("sesler/click.mp3")));
        // Time enough for a sign-in that did not wait for the sound to open the browser.
        QTest::qWait(200);
        QVERIFY(s.browser.opened.isEmpty());
        if (fails)
            s.sound.playing()->fail();
        else
            s.sound.playing()->finish();
        QTRY_COMPARE_WITH_TIMEOUT(s.f.server.requestCount(QStringLiteral("checksocial")), 1, 15000);
        // Ending the sound must start one attempt, whichever way it ended.
        QCOMPARE(s.browser.opened.size(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Taps in a row: each starts the sign-in again, the earlier ones are
    // dropped, and onboarding completes once.
    void repeatedTapsCompleteOnce()
    {
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        // Only a Facebook account exists, so onboarding can finish here only through a Facebook
        // tap; the Google tap between them has to be dropped.
        s.addSocial(QStringLiteral("fb"), {4});
        s.f.tap(QStringLiteral("btnSignInWithFacebook"));
        s.f.tap(QStringLiteral("btnSignInWithGoogle"));
        s.f.tap(QStringLiteral("btnSignInWithFacebook"));
        QTRY_VERIFY_WITH_TIMEOUT(s.f.screen->flow()->completion() == OnboardingFlow::Finished, 15000);
        // Leaves time for a dropped attempt to come back and be counted. The single opened page
        // below shows that the earlier taps ended before reaching the browser.
        QTest::qWait(300);
        QCOMPARE(s.browser.opened.size(), 1);
        QCOMPARE(s.f.server.requestCount(QStringLiteral("checksocial")), 1);
        QCOMPARE(s.f.server.requestCount(QStringLiteral("getuserlevels")), 1);
        QCOMPARE(s.f.rows(QStringLiteral("SELECT id FROM users")).size(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A provider page that never comes back: the other roads stay open, a
    // second tap starts again, and after two minutes the attempt ends quietly.
    void signInThatNeverReturns_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("facebook") << "btnSignInWithFacebook";
        QTest::newRow("google") << "btnSignInWithGoogle";
    }
    void signInThatNeverReturns()
    {
        QFETCH(QString, button);
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        s.browser.ignore = true;
        s.f.tap(button);
        QTRY_COMPARE_WITH_TIMEOUT(s.browser.opened.size(), 1, 15000);
        // The limit is already running, so this check and the second tap have to come within its
        // 2.4 scaled seconds.
        QVERIFY(s.f.page()->property("busy").toBool());
        // busy marks a sign-in under way but must not lock the page, or a learner who closed the
        // provider page would be stuck until the limit.
        for (const char* name : {"btnSignInWithFacebook", "btnSignInWithGoogle", "btnforgetPassword", "lnkSignIn"})
            QVERIFY2(findItem(s.f.page(), QString::fromLatin1(name))->isEnabled(), name);
        screenshot(s.f.app->window(), QStringLiteral("loginMain_signing_in"));

        // Tapped again: a new attempt, a new provider page.
        s.f.tap(button);
        QTRY_COMPARE_WITH_TIMEOUT(s.browser.opened.size(), 2, 15000);
        // The learner gives up; the limit ends it without a word (2 min, scaled).
        QTRY_VERIFY_WITH_TIMEOUT(!s.f.page()->property("busy").toBool(), 15000);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        // No attempt got past the provider, so neither may have reached the app's service.
        QCOMPARE(s.f.server.requestCount(QStringLiteral("checksocial")), 0);

        // The other roads work.
        s.f.tap(QStringLiteral("lnkSignIn"));
        QVERIFY(s.f.waitForPage(QStringLiteral("SignInManuel")));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Replies the real stand-in does not give: nothing is created, the learner is told.
    void unusableReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        // The expected texts are read while the table is built, before the test has a fixture, so
        // the locale in force then has to be the one the page will use.
        QTest::newRow("new account without id") << QByteArray("{\"action\":\"register\",\"usercode\":\"c1\"}") << "bilgi: " + alertsText("ACCOUNT_ERROR");
        QTest::newRow("new account id 0") << QByteArray("{\"action\":\"register\",\"userid\":0,\"usercode\":\"c1\"}") << "bilgi: " + alertsText("ACCOUNT_ERROR");
        // The class in this reply is usable, which leaves the id 0 as the reason for the refusal.
        QTest::newRow("known account id 0") << QByteArray("{\"action\":\"login\",\"data\":{\"customer\":{\"OgrenciID\":0,\"mainlang\":1},\"classes\":[{\"SinifID\":3,\"ogrenimDili\":2}],\"totalclass\":1}}") << "bilgi: " + alertsText("ACCOUNT_ERROR");
        // The reverse case: the id 8 is usable, but 404 is no language the app knows.
        QTest::newRow("unknown language") << QByteArray("{\"action\":\"login\",\"data\":{\"customer\":{\"OgrenciID\":8,\"mainlang\":1},\"classes\":[{\"SinifID\":3,\"ogrenimDili\":404}],\"totalclass\":1}}") << "bilgi: " + alertsText("ACCOUNT_ERROR");
        // An empty text stands for no dialog at all: a reply that cannot be read ends the sign-in
        // silently.
        QTest::newRow("not json") << QByteArray("<html>") << "";
    }
    void unusableReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        // Called after start, so loginMain comes up with the normal server. The provider routes
        // must go on answering, as checksocial is sent only after they have.
        s.f.useScripted();
        s.f.script(QStringLiteral("checksocial"), reply);
        s.f.tap(QStringLiteral("btnSignInWithFacebook"));
        QTRY_COMPARE_WITH_TIMEOUT(s.f.server.requestCount(QStringLiteral("checksocial")), 1, 15000);
        QTRY_VERIFY(!s.f.page()->property("busy").toBool());
        // In the silent case there is nothing to wait for, so a late dialog gets 100 ms to appear.
        QTest::qWait(100);
        QCOMPARE(openDialogs(), shown.isEmpty() ? QStringList{} : QStringList{shown});
        QVERIFY(s.f.rows(QStringLiteral("SELECT id FROM users")).isEmpty());
        QCOMPARE(s.f.page()->objectName(), QStringLiteral("loginMain"));
        QCOMPARE(s.f.screen->flow()->completion(), OnboardingFlow::NotStarted);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void links_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("page");
        // Whatever its name says, this control leads to the main-language page, where registration
        // begins.
        QTest::newRow("registration") << "btnforgetPassword" << "SelectMainLang";
        QTest::newRow("e-mail sign-in") << "lnkSignIn" << "SignInManuel";
    }
    void links()
    {
        QFETCH(QString, control);
        QFETCH(QString, page);
        QmlWarningGuard guard;
        Social s;
        QVERIFY(s.start());
        // The click is left unfinished, so a link that waited for it, as the provider buttons do,
        // would not open its page.
        s.sound.autoFinish = false;
        s.f.tap(control);
        QVERIFY(s.f.waitForPage(page)); // without waiting for the click
        QCOMPARE(s.sound.started().size(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the definition.
DORV_TEST_MAIN(tst_loginMain)
#include "tst_loginMain.moc"
