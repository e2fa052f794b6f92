#include "SignInFixture.h"

#include <QAccessible>
#include <QFont>

using namespace SignInTest;

namespace {
// Builds a successful login2 reply. The class list is pasted in as raw JSON and totalclass is
// given separately, so a test can make the two disagree. The reply also carries a password, which
// lets a test check that it never reaches the users table.
QByteArray customerReply(int id, const QByteArray& classes, int totalclass)
{
    // Non-ASCII letters are written as UTF-8 bytes. The literal is split before the "e" because a
    // hex escape takes in every hex digit that follows: \x9fe would be read as one number. The "l"
    // after \xb1 is no hex digit, so no split is needed there.
    return "{\"data\":{\"status\":true,\"customer\":{\"Email\":\"ayse@example.com\",\"Adi\":\"Ay\xc5\x9f" "e\","
           "\"Soyadi\":\"Y\xc4\xb1lmaz\",\"TCKimlikNo\":\"K-77\",\"OgrenciID\":"
        + QByteArray::number(id) + ",\"puan\":12,\"langcoin\":340,\"mainlang\":1,\"Parola\":\"secret-from-server\"},"
           "\"classes\":" + classes + ",\"totalclass\":" + QByteArray::number(totalclass) + "}}";
}

// The Accessible attached to an item (made with the item when its view sets any).
QObject* accessibleOf(QQuickItem* item)
{
    // Qt keeps this attached type in its private headers, so it is found by class name among the
    // item's QObject children. A null result means that the view sets no accessible properties on
    // the item.
    for (QObject* o : item->children())
        if (QLatin1String(o->metaObject()->className()) == QLatin1String("QQuickAccessibleAttached"))
            return o;
    return nullptr;
}
}

class tst_SignInManuel : public QObject
{
    Q_OBJECT
private slots:
    void init() { Timers::setScale(0.02); }
    void cleanup()
    {
        // Both settings outlive the Fixture, and the tr_TR rows change the language, so they are
        // put back even when a test fails.
        Timers::setScale(1.0);
        ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")});
    }

    // What the learner types reaches the service unchanged, and an account
    // with one class goes straight on to the completion.
    void oneClassSignsInWithTheTextsAsTyped()
    {
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        StandInAccount a;
        a.email = QStringLiteral("ayse+tr@example.com");
        // Made of characters that separate or encode fields in a URL-encoded form, so a missing
        // escape would change what the server receives.
        a.password = QStringLiteral("p&=+w");
        a.name = QStringLiteral("Ayşe");
        a.surname = QStringLiteral("Yılmaz");
        a.langcoin = 340;
        // One class is what lets the sign-in skip the chooser.
        a.classLangs = {2};
        const int id = f.server.addAccount(a);

        QVERIFY(f.show(QStringLiteral("SignInManuel")));
        QQuickItem* pw = findItem(f.page(), QStringLiteral("txtPassword"));
        QCOMPARE(pw->property("echoMode").toInt(), 2); // TextInput.Password
        // The hints are a bit mask. Each needed bit is tested by itself, so the field may carry
        // others too.
        const int hints = pw->property("inputMethodHints").toInt();
        QVERIFY(hints & Qt::ImhSensitiveData);
        QVERIFY(hints & Qt::ImhNoPredictiveText);
        QVERIFY(hints & Qt::ImhHiddenText);

        f.type(QStringLiteral("txtKimlikNo"), a.email);
        f.type(QStringLiteral("txtPassword"), a.password);
        screenshot(f.app->window(), QStringLiteral("signin_typed"));
        f.tap(QStringLiteral("btnSignIn"));
        // Looked at right after the tap, because the dialog is gone once the reply has been
        // handled.
        QVERIFY(openDialogs().join(',').contains(QStringLiteral("bekleyin")));

        // Compared with >= because the flow can pass LocalWritten between two polls; waiting for
        // that exact step could miss it. From this step on the local rows can be read.
        QTRY_COMPARE(f.screen->flow()->completion() >= OnboardingFlow::LocalWritten, true);
        const auto req = f.server.lastRequest(QStringLiteral("login2"));
        // Must hold before the request is dereferenced below.
        QVERIFY(req);
        QCOMPARE(req->names(), (QStringList{QStringLiteral("email"), QStringLiteral("password")}));
        QCOMPARE(req->value(QStringLiteral("email")), a.email);
        QCOMPARE(req->value(QStringLiteral("password")), a.password);

        const auto users = f.rows(QStringLiteral("SELECT * FROM users"));
        QCOMPARE(users.size(), 1);
        const QVariantMap u = users.first();
        QCOMPARE(u.value("id").toInt(), id);
        QCOMPARE(u.value("email").toString(), a.email);
        // Name and surname are joined with one space: "Ayşe" and "Yılmaz" become "Ayşe Yılmaz".
        QCOMPARE(u.value("user").toString(), QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(u.value("sex").toString(), QStringLiteral("E"));
        QCOMPARE(u.value("usertype").toString(), QStringLiteral("form"));
        QCOMPARE(u.value("learninglang").toInt(), 2);
        QCOMPARE(u.value("langcoin").toInt(), 340);
        // The password was typed and sent, but the local row must not keep it.
        QCOMPARE(u.value("password").toString(), QString());
        // The server chooses the class id, so it is read from there. The same id has to appear in
        // the learner's status and in the class_id of language 2.
        const int classId = f.server.rows(QStringLiteral("classes")).first().value("id").toInt();
        QCOMPARE(u.value("status").toInt(), classId);
        const auto lang = f.rows(QStringLiteral("SELECT class_id, isactive FROM langs WHERE id = 2")).first();
        QCOMPARE(lang.value("class_id").toInt(), classId);
        QCOMPARE(lang.value("isactive").toInt(), 1);
        QTRY_COMPARE(f.screen->flow()->completion(), OnboardingFlow::Finished);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Every control of the e-mail forms is named from the bundles and big
    // enough to touch; Enter in the last field sends the form as typed.
    void formsAreNamedAndEnterSends_data()
    {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QStringList>("fields");  // objectName=text, the last one gets Enter
        QTest::addColumn<QStringList>("controls"); // objectName=bundle key of its name
        QTest::addColumn<QString>("command");
        // The first control of a row has to be a text field, since its accessible role is checked,
        // and the last field has to be the one whose Enter key sends the form.
        QTest::newRow("sign in") << "SignInManuel"
                                 << QStringList{"txtKimlikNo=ayse@example.com", "txtPassword=pw12"}
                                 << QStringList{"txtKimlikNo=HINT_EMAIL", "txtPassword=HINT_PASSWORD",
                                                "btnSignIn=SIGN_IN", "lnkForget=FORGOT_PASSWORD", "gerigit=BACK"}
                                 << "login2";
        QTest::newRow("register") << "CreateUserForm"
                                  << QStringList{"txtEmail=ayse@example.com", "txtPassword=pw12"}
                                  << QStringList{"txtEmail=HINT_EMAIL", "txtPassword=HINT_PASSWORD_LENGTH",
                                                 "btnCreateNewUser=REGISTER", "gerigit=BACK"}
                                  << "register";
        QTest::newRow("forget") << "forget" << QStringList{"txtEmail=ayse@example.com"}
                                << QStringList{"txtEmail=HINT_EMAIL", "btnCreateNewUser=SEND", "gerigit=BACK"}
                                << "forget";
    }
    void formsAreNamedAndEnterSends()
    {
        QFETCH(QString, pageName);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, controls);
        QFETCH(QString, command);
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        // The registration form is opened here without the language pages before it, so the
        // languages are set by hand. The other two pages get the same values.
        UserObj u = f.screen->flow()->user();
        u.mainlang = 1;
        u.learninglang = 2;
        f.screen->flow()->setUser(u);
        QQuickItem* p = f.show(pageName);
        QVERIFY(p);
        for (const QString& c : std::as_const(controls)) {
            // An entry such as "btnSignIn=SIGN_IN" is cut at the first "=": the part before it
            // finds the item, the rest is the key of its expected name.
            const QString name = c.section(QLatin1Char('='), 0, 0);
            QQuickItem* item = findItem(p, name);
            QVERIFY2(item, qPrintable(name));
            QObject* a = accessibleOf(item);
            QVERIFY2(a, qPrintable(name));
            QCOMPARE(a->property("name").toString(), buttonsText(c.section(QLatin1Char('='), 1)));
            // A control must be at least 48 high and its text at least 16 pixels. A font sized in
            // points fails as well, because pixelSize() then returns -1.
            QVERIFY2(item->height() >= 48, qPrintable(name));
            QVERIFY2(item->property("font").value<QFont>().pixelSize() >= 16, qPrintable(name));
        }
        QCOMPARE(accessibleOf(findItem(p, controls.first().section(QLatin1Char('='), 0, 0)))->property("role").toInt(),
                 int(QAccessible::EditableText));
        QQuickItem* last = nullptr;
        for (const QString& field : std::as_const(fields)) {
            last = findItem(p, field.section(QLatin1Char('='), 0, 0));
            last->setProperty("text", field.section(QLatin1Char('='), 1));
        }
        // Only a page that declares an online property is waited for; asking for an undeclared one
        // gives an invalid value. Without the wait, Enter could arrive before the reachability
        // check has answered.
        if (p->property("online").isValid())
            QTRY_VERIFY(p->property("online").toBool());
        // The key goes to the window, which passes it to the item with active focus, so the field
        // must really have the focus before Enter is pressed.
        last->forceActiveFocus();
        QTRY_VERIFY(last->hasActiveFocus());
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        // Also shows that one press of Enter is sent as one request.
        QTRY_COMPARE(f.server.requestCount(command), 1);
        QCOMPARE(f.server.lastRequest(command)->value(QStringLiteral("email")), QStringLiteral("ayse@example.com"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A refused sign-in: the dialog and text the message asks for, on this page.
    void refusalMessages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("key");
        // These texts come from the buttons bundle, unlike the ones for unusable accounts further
        // down, which are in alerts.
        QTest::newRow("1 no e-mail") << "en_US" << QByteArray("{\"data\":{\"status\":false,\"message\":1}}") << "bilgi" << "ERROR_NO_EMAIL";
        QTest::newRow("2 no password") << "en_US" << QByteArray("{\"data\":{\"status\":false,\"message\":2}}") << "bilgi" << "ERROR_NO_PASSWORD";
        // The only refusal here that asks a question: its yes/no dialog offers the way to a new
        // password.
        QTest::newRow("3 wrong password") << "en_US" << QByteArray("{\"data\":{\"status\":false,\"message\":3}}") << "evethayir" << "ERROR_WRONG_PASSWORD";
        QTest::newRow("4 wrong both") << "en_US" << QByteArray("{\"data\":{\"status\":false,\"message\":4}}") << "bilgi" << "ERROR_WRONG_EMAIL_PASSWORD";
        // An unknown number, a missing message and a reply that isn't JSON all end the wait
        // silently and leave the learner on the form.
        QTest::newRow("5 unknown") << "en_US" << QByteArray("{\"data\":{\"status\":false,\"message\":5}}") << "" << "";
        QTest::newRow("no message") << "en_US" << QByteArray("{\"data\":{\"status\":false}}") << "" << "";
        QTest::newRow("not json") << "en_US" << QByteArray("<html>busy</html>") << "" << "";
        QTest::newRow("3 wrong password tr_TR") << "tr_TR" << QByteArray("{\"data\":{\"status\":false,\"message\":3}}") << "evethayir" << "ERROR_WRONG_PASSWORD";
        QTest::newRow("4 wrong both tr_TR") << "tr_TR" << QByteArray("{\"data\":{\"status\":false,\"message\":4}}") << "bilgi" << "ERROR_WRONG_EMAIL_PASSWORD";
    }
    void refusalMessages()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, reply);
        QFETCH(QString, dialog);
        QFETCH(QString, key);
        QmlWarningGuard guard;
        Fixture f;
        f.setDeviceLocale(locale);
        QVERIFY(f.start());
        // Page and expectation read the same bundles, so only this check notices when the app runs
        // in another language than the row asks for.
        QCOMPARE(ResourceManager::instance()->localeChain(), QStringList{locale});
        f.useScripted();
        f.script(QStringLiteral("login2"), reply);
        QVERIFY(f.show(QStringLiteral("SignInManuel")));
        QCOMPARE(findItem(f.page(), QStringLiteral("btnSignIn"))->property("text").toString(), buttonsText("SIGN_IN"));
        QCOMPARE(findItem(f.page(), QStringLiteral("lnkForget"))->property("text").toString(), buttonsText("FORGOT_PASSWORD"));
        screenshot(f.app->window(), QStringLiteral("SignInManuel_") + locale);
        f.type(QStringLiteral("txtKimlikNo"), QStringLiteral("x@example.com"));
        f.type(QStringLiteral("txtPassword"), QStringLiteral("whatever"));
        f.tap(QStringLiteral("btnSignIn"));
        // Once waiting is false the reply has been handled. The short pause after it gives an
        // unexpected dialog the chance to show up in the silent rows.
        QTRY_VERIFY(!f.page()->property("waiting").toBool());
        QTest::qWait(50);
        const QStringList expected = dialog.isEmpty()
            ? QStringList{}
            : QStringList{dialog + QStringLiteral(": ") + buttonsText(key)};
        QCOMPARE(openDialogs(), expected);
        QCOMPARE(f.page()->objectName(), QStringLiteral("SignInManuel"));
        // The typed address must survive the refusal, so that the learner can correct it and try
        // again.
        QCOMPARE(findItem(f.page(), QStringLiteral("txtKimlikNo"))->property("text").toString(), QStringLiteral("x@example.com"));
        if (!dialog.isEmpty())
            screenshot(f.app->window(), QStringLiteral("signin_refused_") + key + QLatin1Char('_') + locale);
        QVERIFY(f.rows(QStringLiteral("SELECT id FROM users")).isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Two classes: both rows get their class id before the chooser; closing it
    // changes nothing; a choice keeps the first class in status.
    void severalClassesGoThroughTheChooser()
    {
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        StandInAccount a;
        a.email = QStringLiteral("iki@example.com");
        a.password = QStringLiteral("pass1");
        // The order matters: the first class belongs to language 6, while the test later picks 3.
        // That way status, taken from the first class, and learninglang, taken from the choice,
        // can be told apart.
        a.classLangs = {6, 3};
        const int id = f.server.addAccount(a);
        QVERIFY(f.show(QStringLiteral("SignInManuel")));
        f.type(QStringLiteral("txtKimlikNo"), a.email);
        f.type(QStringLiteral("txtPassword"), a.password);

        // The please-wait dialog is on top at first, so this polls until the top one is a
        // "dilsec". After a time-out found may still point to another dialog, so null is returned
        // instead.
        auto chooser = [&]() -> PopupDialog* {
            PopupDialog* found = nullptr;
            const bool ok = QTest::qWaitFor([&] {
                found = topDialog();
                return found && dialogKind(found) == QLatin1String("dilsec");
            }, 10000);
            return ok ? found : nullptr;
        };
        f.tap(QStringLiteral("btnSignIn"));
        PopupDialog* first = chooser();
        QVERIFY(first);
        // By the time the chooser is up, the please-wait dialog must be gone.
        QCOMPARE(PopupDialog::openPopups().size(), 1);
        const auto classes = f.server.rows(QStringLiteral("classes"));
        QCOMPARE(classes.size(), 2);
        // No choice has been made yet, but the langs row of each class must already hold its class
        // id.
        for (const auto& c : classes)
            QCOMPARE(f.rows(QStringLiteral("SELECT class_id FROM langs WHERE id = ") + c.value("lang_id").toString())
                         .first().value("class_id").toInt(),
                     c.value("id").toInt());
        QVERIFY(findItem(first->view(), QStringLiteral("lang_6")));
        QVERIFY(findItem(first->view(), QStringLiteral("lang_3")));
        screenshot(f.app->window(), QStringLiteral("signin_chooser"));
        click(findItem(first->view(), QStringLiteral("btnclose")));
        QTRY_VERIFY(PopupDialog::openPopups().isEmpty());
        QCOMPARE(f.page()->objectName(), QStringLiteral("SignInManuel"));
        // The page must be fully opaque again after the chooser closes.
        QCOMPARE(f.page()->opacity(), 1.0);
        // Closing the chooser without a choice must not create a learner, although the class ids
        // are already stored.
        QVERIFY(f.rows(QStringLiteral("SELECT id FROM users")).isEmpty());

        // Nothing is typed again: the second attempt relies on the fields having kept their texts.
        f.tap(QStringLiteral("btnSignIn"));
        PopupDialog* second = chooser();
        QVERIFY(second);
        click(findItem(second->view(), QStringLiteral("lang_3")));
        QTRY_COMPARE(f.screen->flow()->completion(), OnboardingFlow::Finished);
        const QVariantMap u = f.rows(QStringLiteral("SELECT * FROM users")).first();
        QCOMPARE(u.value("id").toInt(), id);
        QCOMPARE(u.value("learninglang").toInt(), 3);
        // The choice was language 3, but status still holds the id of the first class, the one for
        // language 6.
        QCOMPARE(u.value("status").toInt(), classes.first().value("id").toInt());
        // The chosen language is the one marked active in langs.
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM langs WHERE isactive = 1")).first().value("id").toInt(), 3);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Wrong password against the real stand-in: yes leads to the forgotten-password page, no stays.
    void wrongPasswordOffersANewOne_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void wrongPasswordOffersANewOne()
    {
        QFETCH(bool, yes);
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        StandInAccount a;
        a.email = QStringLiteral("ali@example.com");
        a.password = QStringLiteral("right");
        a.classLangs = {2};
        f.server.addAccount(a);
        QVERIFY(f.show(QStringLiteral("SignInManuel")));
        f.type(QStringLiteral("txtKimlikNo"), a.email);
        f.type(QStringLiteral("txtPassword"), QStringLiteral("wrong"));
        f.tap(QStringLiteral("btnSignIn"));
        // The please-wait dialog comes first and there may be no dialog at all for a moment, so
        // the null test has to precede the question about its kind.
        QTRY_VERIFY(topDialog() && dialogKind(topDialog()) == QLatin1String("evethayir"));
        f.answer(yes ? QStringLiteral("yes") : QStringLiteral("no"));
        if (yes) {
            QVERIFY(f.waitForPage(QStringLiteral("forget")));
        } else {
            // Staying on the page can't be waited for, so a wrong move to another page gets 100 ms
            // to happen.
            QTest::qWait(100);
            QCOMPARE(f.page()->objectName(), QStringLiteral("SignInManuel"));
            QCOMPARE(findItem(f.page(), QStringLiteral("txtPassword"))->property("text").toString(), QStringLiteral("wrong"));
        }
        QVERIFY(PopupDialog::openPopups().isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Replies that must not make a learner: told, no row, no dialog left waiting.
    void unusableAccountReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("key");
        // The class is usable in this row; the id 0 alone makes the account unusable.
        QTest::newRow("id 0") << customerReply(0, "[{\"SinifID\":5,\"ogrenimDili\":2}]", 1) << "ACCOUNT_ERROR";
        QTest::newRow("unknown language") << customerReply(41, "[{\"SinifID\":5,\"ogrenimDili\":99}]", 1) << "ACCOUNT_ERROR";
        // One unknown language spoils the whole account: the class for language 2 is good, but
        // must not be stored either.
        QTest::newRow("unknown among several") << customerReply(41, "[{\"SinifID\":5,\"ogrenimDili\":2},{\"SinifID\":6,\"ogrenimDili\":77}]", 2) << "ACCOUNT_ERROR";
        // The empty list decides, not the count of 1, and it has a message of its own.
        QTest::newRow("count says one, list empty") << customerReply(41, "[]", 1) << "NO_CLASS_ERROR";
    }
    void unusableAccountReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, key);
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        f.useScripted();
        f.script(QStringLiteral("login2"), reply);
        QVERIFY(f.show(QStringLiteral("SignInManuel")));
        // Nothing was typed: this page sends empty fields too, and the scripted reply doesn't
        // depend on them.
        f.tap(QStringLiteral("btnSignIn"));
        QTRY_VERIFY(topDialog() && dialogKind(topDialog()) == QLatin1String("bilgi"));
        QCOMPARE(openDialogs(), QStringList{QStringLiteral("bilgi: ") + alertsText(key)});
        screenshot(f.app->window(), QStringLiteral("signin_unusable_") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(f.rows(QStringLiteral("SELECT id FROM users")).isEmpty());
        // NULL and 0 both mean that a language has no class. Finding no other value shows that the
        // reply was checked as a whole before anything was written.
        QVERIFY(f.rows(QStringLiteral("SELECT id FROM langs WHERE class_id IS NOT NULL AND class_id <> 0")).isEmpty());
        // The refused reply must leave the flow as if no sign-in had begun.
        QCOMPARE(f.screen->flow()->completion(), OnboardingFlow::NotStarted);
        f.answer(QStringLiteral("yes"));
        QCOMPARE(f.page()->objectName(), QStringLiteral("SignInManuel"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The class count is the list's length, whatever totalclass says.
    void countComesFromTheList()
    {
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        f.useScripted();
        // The reply claims 3 classes but lists one, so the sign-in must go on without the chooser.
        f.script(QStringLiteral("login2"), customerReply(41, "[{\"SinifID\":5,\"ogrenimDili\":3}]", 3));
        // The scripted base also answers the later request for the learner's levels; an empty list
        // is enough to reach Finished.
        f.script(QStringLiteral("getuserlevels"), "{\"status\":true,\"data\":{\"levels\":[]}}");
        QVERIFY(f.show(QStringLiteral("SignInManuel")));
        f.tap(QStringLiteral("btnSignIn"));
        QTRY_COMPARE(f.screen->flow()->completion(), OnboardingFlow::Finished);
        const auto u = f.rows(QStringLiteral("SELECT id, learninglang, status, password FROM users")).first();
        QCOMPARE(u.value("id").toInt(), 41);
        QCOMPARE(u.value("learninglang").toInt(), 3);
        // The class id 5 is taken from the single entry in the list.
        QCOMPARE(u.value("status").toInt(), 5);
        // The reply did contain a password, and it must not end up in the row.
        QCOMPARE(u.value("password").toString(), QString());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // No answer: the wait dialog holds until the time-out, then goes with NETWORK_ERROR.
    void stalledServiceEndsInNetworkError()
    {
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        f.server.setFault(StandInServer::Fault::Stall, QStringLiteral("login2"));
        QVERIFY(f.show(QStringLiteral("SignInManuel")));
        f.type(QStringLiteral("txtKimlikNo"), QStringLiteral("a@b.c"));
        f.type(QStringLiteral("txtPassword"), QStringLiteral("abcd"));
        f.tap(QStringLiteral("btnSignIn"));
        // The pause is real time, not scaled. The dialog must still be open after 1 s and the wait
        // must end within the next 10 s, so a much shorter or longer time-out fails here.
        QTest::qWait(1000);
        QCOMPARE(openDialogs(), QStringList{QStringLiteral("bekleyin: ") + alertsText(QStringLiteral("WAIT_PLS"))});
        screenshot(f.app->window(), QStringLiteral("signin_waiting"));
        QTRY_VERIFY_WITH_TIMEOUT(!f.page()->property("waiting").toBool(), 10000);
        QCOMPARE(openDialogs(), QStringList{QStringLiteral("bilgi: ") + alertsText(QStringLiteral("NETWORK_ERROR"))});
        // A time-out must not cost the learner the typed address.
        QCOMPARE(findItem(f.page(), QStringLiteral("txtKimlikNo"))->property("text").toString(), QStringLiteral("a@b.c"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void backReturnsToTheStart()
    {
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        QVERIFY(f.show(QStringLiteral("SignInManuel")));
        // Kept before the tap, because waitForScreen replaces f.screen. Without it the wait could
        // be met at once by the screen that is being left.
        uyelik* old = f.screen;
        f.tap(QStringLiteral("gerigit"));
        QVERIFY(f.waitForScreen(old));
        QCOMPARE(f.page()->objectName(), QStringLiteral("loginMain"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

// Has to stand after the class, as does the moc include that Q_OBJECT in a .cpp requires.
DORV_TEST_MAIN(tst_SignInManuel)
#include "tst_SignInManuel.moc"
