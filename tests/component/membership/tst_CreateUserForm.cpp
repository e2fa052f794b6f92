#include "SignInFixture.h"

#include "ProviderDoubles.h"

using namespace SignInTest;

namespace {

// The registration page with the languages chosen, once its reachability check has answered.
bool openForm(Fixture& f, bool online, int mainlang = 1, int learninglang = 2)
{
    // show() jumps straight to the form, past the two language pages that would otherwise fill
    // these values, so they are put into the flow's user by hand. The user is taken out as a copy,
    // so the changes count only after setUser.
    UserObj u = f.screen->flow()->user();
    u.mainlang = mainlang;
    u.learninglang = learninglang;
    f.screen->flow()->setUser(u);
    QQuickItem* p = f.show(QStringLiteral("CreateUserForm"));
    if (!p)
        return false;
    // A true flag can be waited for, but a false one looks the same before and after the check has
    // answered. The offline case therefore waits a fixed 300 ms and then requires that the flag is
    // still false.
    if (online)
        return QTest::qWaitFor([p] { return p->property("online").toBool(); }, 5000);
    QTest::qWait(300);
    return !p->property("online").toBool();
}
}

// Qt Test pairs a slot with the one named like it plus "_data" and runs it once per row, with init
// and cleanup around each row.
class tst_CreateUserForm : public QObject
{
    Q_OBJECT
private slots:
    void init() { Timers::setScale(0.02); }
    void cleanup()
    {
        // cleanup also runs after a failed check, so a failing tr_TR row can't leave its language
        // or the changed timer scale to the next row.
        Timers::setScale(1.0);
        ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")});
    }

    // Checks in order: offline, e-mail, password length; only a form that passes is sent.
    void checksBeforeSending_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("dialog"); // "" = sent
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("key");
        const QString en = QStringLiteral("en_US");
        QTest::newRow("offline, empty form") << en << false << "" << "" << "tamam" << "buttons" << "NETWORK_ERROR";
        // A form that would pass is still refused offline, which shows that the network check
        // comes before the field checks.
        QTest::newRow("offline, good form") << en << false << "new@example.com" << "abcd" << "tamam" << "buttons" << "NETWORK_ERROR";
        // Both fields are wrong here, but only the e-mail message is expected: the checks stop at
        // the first failure.
        QTest::newRow("both empty") << en << true << "" << "" << "bilgi" << "alerts" << "EMPTY_EMAIL";
        QTest::newRow("empty e-mail") << en << true << "" << "abcd" << "bilgi" << "alerts" << "EMPTY_EMAIL";
        QTest::newRow("empty password") << en << true << "new@example.com" << "" << "bilgi" << "alerts" << "EMPTY_PASSWORD";
        // The accepted length is 4 to 11 characters. Lengths 3 and 12 are refused with the same
        // text as an empty password, while the rows with 4 and 11 are sent.
        QTest::newRow("password 3") << en << true << "new@example.com" << "abc" << "bilgi" << "alerts" << "EMPTY_PASSWORD";
        QTest::newRow("password 12") << en << true << "new@example.com" << "abcdefghijkl" << "bilgi" << "alerts" << "EMPTY_PASSWORD";
        QTest::newRow("password 4") << en << true << "new@example.com" << "abcd" << "" << "" << "";
        QTest::newRow("password 11") << en << true << "new@example.com" << "abcdefghijk" << "" << "" << "";
        // Only an empty e-mail is refused on the page; text without an @ goes to the service as
        // typed.
        QTest::newRow("no address at all") << en << true << "not an address" << "abcd" << "" << "" << "";
        const QString tr = QStringLiteral("tr_TR");
        // The Turkish rows repeat one refusal from each bundle, buttons and alerts.
        QTest::newRow("offline, empty form tr_TR") << tr << false << "" << "" << "tamam" << "buttons" << "NETWORK_ERROR";
        QTest::newRow("password 12 tr_TR") << tr << true << "new@example.com" << "abcdefghijkl" << "bilgi" << "alerts" << "EMPTY_PASSWORD";
    }
    void checksBeforeSending()
    {
        QFETCH(QString, locale);
        QFETCH(bool, online);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, dialog);
        QFETCH(QString, bundle);
        QFETCH(QString, key);
        // Declared before the Fixture, so it exists while the app starts and until the app is
        // gone.
        QmlWarningGuard guard;
        Fixture f;
        f.setDeviceLocale(locale);
        QVERIFY(f.start(online));
        // The expected texts below come from the same ResourceManager as the page's texts. Without
        // this check a page in the wrong language would still compare equal.
        QCOMPARE(ResourceManager::instance()->localeChain(), QStringList{locale});
        f.useScripted(); // the reply does not matter here: an unknown one changes nothing
        QVERIFY(openForm(f, online));
        QCOMPARE(findItem(f.page(), QStringLiteral("lblTitle"))->property("text").toString(), buttonsText("TITLE_CREATE_ACCOUNT"));
        QCOMPARE(findItem(f.page(), QStringLiteral("btnCreateNewUser"))->property("text").toString(), buttonsText("REGISTER"));
        screenshot(f.app->window(), QStringLiteral("CreateUserForm_") + locale);
        f.type(QStringLiteral("txtEmail"), email);
        f.type(QStringLiteral("txtPassword"), password);
        f.tap(QStringLiteral("btnCreateNewUser"));
        if (dialog.isEmpty()) {
            // The request leaves after the tap returns, so the count is polled. Reaching 1 also
            // makes it valid to dereference lastRequest on the next line.
            QTRY_COMPARE(f.server.requestCount(QStringLiteral("register")), 1);
            const auto r = *f.server.lastRequest(QStringLiteral("register"));
            QCOMPARE(r.value(QStringLiteral("email")), email);
            QCOMPARE(r.value(QStringLiteral("password")), password);
            QTRY_VERIFY(PopupDialog::openPopups().isEmpty());
        } else {
            // The table holds bundle and key instead of the text, because the text can only be
            // looked up once the app has set this row's locale.
            const QString shown = dialog + QStringLiteral(": ") + ResourceManager::instance()->getString(bundle, key);
            // Offline, the page looks again before it refuses.
            QTRY_COMPARE(openDialogs(), QStringList{shown});
            // Turns the row name into a file name: "offline, empty form" becomes
            // "offline_empty_form".
            screenshot(f.app->window(), QStringLiteral("register_refused_")
                                            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(',')));
            // A request that must not come can't be polled for, so a stray one gets 100 ms to
            // arrive before the count is read.
            QTest::qWait(100);
            QCOMPARE(f.server.requestCount(QStringLiteral("register")), 0);
        }
        // The fields keep their texts.
        QCOMPARE(findItem(f.page(), QStringLiteral("txtEmail"))->property("text").toString(), email);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The whole road of a new learner: registration button, main language,
    // learning language, the form, then the completion.
    void newAccountThroughTheLanguagePages()
    {
        QmlWarningGuard guard;
        // Has to exist before the account is made, or the registration event counted at the end
        // would be missed.
        RecordingAppEvents events;
        Fixture f;
        QVERIFY(f.start());
        QVERIFY(f.waitForPage(QStringLiteral("loginMain")));
        // In spite of its objectName, this button opens the road to registration: the
        // main-language page comes next.
        f.tap(QStringLiteral("btnforgetPassword"));
        QVERIFY(f.waitForPage(QStringLiteral("SelectMainLang")));
        // Turkish (first row) as main language, then Dutch (id 3) to learn.
        QTRY_VERIFY(findItem(f.page(), QStringLiteral("lang_1")));
        click(findItem(f.page(), QStringLiteral("lang_1")));
        QVERIFY(f.waitForPage(QStringLiteral("SelectLearningLang")));
        QTRY_VERIFY(findItem(f.page(), QStringLiteral("lang_3")));
        click(findItem(f.page(), QStringLiteral("lang_3")));
        QVERIFY(f.waitForPage(QStringLiteral("CreateUserForm")));
        QTRY_VERIFY(f.page()->property("online").toBool());
        // The characters +, & and = have a meaning in URL-encoded forms. Sent without escaping,
        // "a&=+b" would break into two fields and its + would read as a space, and the checks of
        // names and values below would fail.
        f.type(QStringLiteral("txtEmail"), QStringLiteral("deniz+de@example.com"));
        f.type(QStringLiteral("txtPassword"), QStringLiteral("a&=+b"));
        screenshot(f.app->window(), QStringLiteral("register_form"));
        f.tap(QStringLiteral("btnCreateNewUser"));
        QTRY_COMPARE(f.screen->flow()->completion(), OnboardingFlow::Finished);

        const auto r = *f.server.lastRequest(QStringLiteral("register"));
        // The lists are compared whole, so an extra field, a missing one or another order fails.
        QCOMPARE(r.names(), (QStringList{"email", "password", "os", "device", "dil", "mainlang"}));
        QCOMPARE(r.value("email"), QStringLiteral("deniz+de@example.com"));
        QCOMPARE(r.value("password"), QStringLiteral("a&=+b"));
        QCOMPARE(r.value("mainlang"), QStringLiteral("1"));
        const QString dil = r.value("dil");

        // Server and database both start empty, so the first row on either side is the one this
        // registration made.
        const auto account = f.server.rows(QStringLiteral("accounts")).first();
        const auto users = f.rows(QStringLiteral("SELECT * FROM users"));
        QCOMPARE(users.size(), 1);
        const QVariantMap u = users.first();
        QCOMPARE(u.value("id").toInt(), account.value("id").toInt());
        QCOMPARE(u.value("email").toString(), QStringLiteral("deniz+de@example.com"));
        QCOMPARE(u.value("usertype").toString(), QStringLiteral("form"));
        QCOMPARE(u.value("langcoin").toInt(), 200);
        QCOMPARE(u.value("mainlang").toInt(), 1);
        QCOMPARE(u.value("learninglang").toString(), dil);
        // The form asks for no name, and the password must not be kept on the device. A NULL
        // column passes too, since it reads as an empty string.
        QCOMPARE(u.value("user").toString(), QString());
        QCOMPARE(u.value("password").toString(), QString());
        QCOMPARE(u.value("isactive").toInt(), 1);
        // The status column holds the id of the class that the server made for the new account.
        QCOMPARE(u.value("status").toInt(), f.server.rows(QStringLiteral("classes")).first().value("id").toInt());
        QVERIFY(!u.value("usercode").toString().isEmpty());
        // The number of level rows depends on the language: 90 when its levelcount is 0, otherwise
        // 180. The id is pasted into the SQL without quotes, so it has to be a number.
        const int levels = f.rows(QStringLiteral("SELECT levelcount FROM langs WHERE id = ") + dil).first().value("levelcount").toInt();
        QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*) AS n FROM userlevels WHERE userid = ") + u.value("id").toString()).first().value("n").toInt(),
                 levels == 0 ? 90 : 180);
        // Other events may be recorded as well; the registration event must occur exactly once,
        // and its parameters are compared as a whole map.
        int registrations = 0;
        for (const auto& e : events.events) {
            if (e.name != QLatin1String("fb_mobile_complete_registration"))
                continue;
            ++registrations;
            QCOMPARE(e.value.toInt(), 1);
            QCOMPARE(e.params, (QVariantMap{{QStringLiteral("fb_registration_method"), QStringLiteral("Email")}}));
        }
        QCOMPARE(registrations, 1);
        // Finishing the flow leads away from the membership screen. The navigator must also be
        // idle, or the picture would catch the transition halfway.
        QTRY_VERIFY(f.app->activeScreen() != f.screen);
        QTRY_VERIFY(!f.app->navigator()->property("busy").toBool());
        screenshot(f.app->window(), QStringLiteral("register_level_list"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // An address that exists: offered the forgotten-password page.
    void existingAddress_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void existingAddress()
    {
        QFETCH(bool, yes);
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        StandInAccount a;
        a.email = QStringLiteral("taken@example.com");
        // Differs from the password typed below, so the refusal rests on the address alone.
        a.password = QStringLiteral("xyzw");
        f.server.addAccount(a);
        QVERIFY(openForm(f, true));
        f.type(QStringLiteral("txtEmail"), a.email);
        f.type(QStringLiteral("txtPassword"), QStringLiteral("abcd"));
        f.tap(QStringLiteral("btnCreateNewUser"));
        QTRY_COMPARE(openDialogs(), QStringList{QStringLiteral("evethayir: ") + alertsText("USER_EXISTS")});
        screenshot(f.app->window(), QStringLiteral("register_user_exists"));
        f.answer(yes ? QStringLiteral("yes") : QStringLiteral("no"));
        if (yes)
            QVERIFY(f.waitForPage(QStringLiteral("forget")));
        else
            QCOMPARE(f.page()->objectName(), QStringLiteral("CreateUserForm"));
        // Neither answer may leave a learner behind, since no account was made.
        QVERIFY(f.rows(QStringLiteral("SELECT id FROM users")).isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Replies the real stand-in does not give.
    void otherReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        // The texts are looked up while the table is built, before a Fixture exists, so they
        // follow the locale chain of that moment.
        QTest::newRow("message 2") << QByteArray("{\"status\":false,\"message\":2}") << "bilgi: " + alertsText("EMAIL_CONFIRM");
        QTest::newRow("message 3") << QByteArray("{\"status\":false,\"message\":3}") << "bilgi: " + alertsText("EMAIL_CONFIRM");
        // An unknown message number and a reply that isn't JSON end the wait without a dialog.
        QTest::newRow("message 9") << QByteArray("{\"status\":false,\"message\":9}") << "";
        QTest::newRow("not json") << QByteArray("Fatal error") << "";
        // A true status is not enough: a userid of 0 and a missing one both count as no account.
        QTest::newRow("registered, userid 0") << QByteArray("{\"status\":true,\"userid\":0,\"usercode\":\"c\",\"classid\":4}") << "bilgi: " + alertsText("ACCOUNT_ERROR");
        QTest::newRow("registered, no userid") << QByteArray("{\"status\":true,\"usercode\":\"c\",\"classid\":4}") << "bilgi: " + alertsText("ACCOUNT_ERROR");
    }
    void otherReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        f.useScripted();
        f.script(QStringLiteral("register"), reply);
        QVERIFY(openForm(f, true));
        f.type(QStringLiteral("txtEmail"), QStringLiteral("n@example.com"));
        f.type(QStringLiteral("txtPassword"), QStringLiteral("abcd"));
        f.tap(QStringLiteral("btnCreateNewUser"));
        // The end of the wait marks the reply as handled. The further 50 ms let a late dialog
        // appear, which matters most for the rows that expect none.
        QTRY_VERIFY(!f.page()->property("waiting").toBool());
        QTest::qWait(50);
        QCOMPARE(openDialogs(), shown.isEmpty() ? QStringList{} : QStringList{shown});
        QVERIFY(f.rows(QStringLiteral("SELECT id FROM users")).isEmpty());
        QCOMPARE(f.screen->flow()->completion(), OnboardingFlow::NotStarted);
        QCOMPARE(f.page()->objectName(), QStringLiteral("CreateUserForm"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // No answer: the wait dialog holds, then goes and the learner hears that
    // the service did not answer; the learner can tap again.
    void stalledService()
    {
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        // The fault is limited to the register command, so the reachability check in openForm
        // still gets its answer.
        f.server.setFault(StandInServer::Fault::Stall, QStringLiteral("register"));
        QVERIFY(openForm(f, true));
        f.type(QStringLiteral("txtEmail"), QStringLiteral("n@example.com"));
        f.type(QStringLiteral("txtPassword"), QStringLiteral("abcd"));
        f.tap(QStringLiteral("btnCreateNewUser"));
        // Compared without polling: the wait dialog must be open by the time the tap returns.
        QCOMPARE(openDialogs(), QStringList{QStringLiteral("bekleyin: ") + alertsText("WAIT_PLS")});
        QTRY_VERIFY_WITH_TIMEOUT(!f.page()->property("waiting").toBool(), 10000);
        QCOMPARE(openDialogs(), QStringList{QStringLiteral("bilgi: ") + alertsText("NETWORK_ERROR")});
        // The message has to be closed first, since it lies over the button that is tapped again.
        f.answer(QStringLiteral("yes"));
        QVERIFY(PopupDialog::openPopups().isEmpty());
        f.server.clearFaults();
        f.tap(QStringLiteral("btnCreateNewUser"));
        // The stalled request was counted too, so the second tap brings the count to 2.
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("register")), 2);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class.
DORV_TEST_MAIN(tst_CreateUserForm)
#include "tst_CreateUserForm.moc"
