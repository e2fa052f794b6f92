#include "SignInFixture.h"

using namespace SignInTest;

namespace {
// Expected texts come from the same resource manager the app uses, so they follow the locale chain
// in force at the moment of the call.
QString text(const char* bundle, const char* key)
{
    return ResourceManager::instance()->getString(QString::fromLatin1(bundle), QString::fromLatin1(key));
}

// Returns null when the page cannot be shown or, with waitOnline, when its online property is not
// true within 5 seconds. Tests of a normal send need that wait, because a send from an offline
// page takes another path.
QQuickItem* openPage(Fixture& f, bool waitOnline = true)
{
    QQuickItem* p = f.show(QStringLiteral("forget"));
    if (p && waitOnline && !QTest::qWaitFor([p] { return p->property("online").toBool(); }, 5000))
        return nullptr;
    return p;
}
}

// Qt Test fills the rows of a slot from the slot of the same name ending in _data, and runs init
// and cleanup around each row.
class tst_forget : public QObject
{
    Q_OBJECT
private slots:
    void init() { Timers::setScale(0.02); }
    void cleanup()
    {
        // cleanup also runs after a failed row, so neither a shortened timer scale nor a tr_TR
        // chain carries over into the next test.
        Timers::setScale(1.0);
        ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")});
    }

    // The reply decides the message; the address goes out as typed.
    void replies_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("key");
        // The plus sign matters: in a form-encoded body a bare plus reads back as a space, so the
        // address only arrives as typed if it is escaped.
        QTest::newRow("known address") << "en_US" << "known+1@example.com" << "alerts" << "FORGET_SUCCESS";
        QTest::newRow("unknown address") << "en_US" << "nobody@example.com" << "buttons" << "ERROR_NO_ACCOUNT";
        QTest::newRow("empty address") << "en_US" << "" << "buttons" << "ERROR_NO_EMAIL";
        QTest::newRow("known address tr_TR") << "tr_TR" << "known+1@example.com" << "alerts" << "FORGET_SUCCESS";
        QTest::newRow("unknown address tr_TR") << "tr_TR" << "nobody@example.com" << "buttons" << "ERROR_NO_ACCOUNT";
    }
    void replies()
    {
        QFETCH(QString, locale);
        QFETCH(QString, email);
        QFETCH(QString, bundle);
        QFETCH(QString, key);
        QmlWarningGuard guard;
        Fixture f;
        f.setDeviceLocale(locale);
        QVERIFY(f.start());
        QCOMPARE(ResourceManager::instance()->localeChain(), QStringList{locale});
        StandInAccount a;
        a.email = QStringLiteral("known+1@example.com");
        a.password = QStringLiteral("old1");
        f.server.addAccount(a);
        QQuickItem* page = openPage(f);
        QVERIFY(page);
        QCOMPARE(findItem(page, QStringLiteral("lblTitle"))->property("text").toString(), text("buttons", "FORGOT_PASSWORD"));
        screenshot(f.app->window(), QStringLiteral("forget_") + locale);
        f.type(QStringLiteral("txtEmail"), email);
        f.tap(QStringLiteral("btnCreateNewUser"));
        // Looked up after the fixture has set the locale, so a tr_TR row expects the message in
        // that locale's chain.
        const QString shown = QStringLiteral("bilgi: ") + ResourceManager::instance()->getString(bundle, key);
        QTRY_COMPARE(openDialogs(), QStringList{shown});
        QCOMPARE(f.server.lastRequest(QStringLiteral("forget"))->value(QStringLiteral("email")), email);
        // Comparing the whole list of names also fails if a further field is sent along with the
        // address.
        QCOMPARE(f.server.lastRequest(QStringLiteral("forget"))->names(), QStringList{QStringLiteral("email")});
        // Spaces in the row name become underscores, so "known address tr_TR" gives
        // forget_known_address_tr_TR.
        screenshot(f.app->window(), QStringLiteral("forget_") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        f.answer(QStringLiteral("yes"));
        if (email == a.email) {
            // After the success message: a new, empty e-mail sign-in page.
            QVERIFY(f.waitForPage(QStringLiteral("SignInManuel")));
            QCOMPARE(findItem(f.page(), QStringLiteral("txtKimlikNo"))->property("text").toString(), QString());
        } else {
            // Staying on the page has no event to wait for, so the test gives a wrong page change
            // 100 ms to happen first.
            QTest::qWait(100);
            QCOMPARE(f.page()->objectName(), QStringLiteral("forget"));
        }
        QVERIFY(PopupDialog::openPopups().isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void repliesWithoutAMessage_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("message 7") << QByteArray("{\"data\":{\"status\":false,\"message\":7}}");
        QTest::newRow("no data") << QByteArray("{\"status\":true}");
        QTest::newRow("not json") << QByteArray("<html/>");
    }
    void repliesWithoutAMessage()
    {
        QFETCH(QByteArray, reply);
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        f.useScripted();
        f.script(QStringLiteral("forget"), reply);
        QVERIFY(openPage(f));
        // No address is typed: the empty field does not stop the request, and the scripted reply
        // is the same whatever is sent.
        f.tap(QStringLiteral("btnCreateNewUser"));
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("forget")), 1);
        QTRY_VERIFY(!f.page()->property("waiting").toBool());
        // Leaves time for a late dialog before checking that none is open.
        QTest::qWait(50);
        QCOMPARE(openDialogs(), QStringList{});
        QCOMPARE(f.page()->objectName(), QStringLiteral("forget"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A send that finds the page offline looks again before refusing: still
    // unreachable, NETWORK_ERROR and nothing sent; reachable by then (the check
    // had not answered yet, or the network came back), the request goes.
    void offline_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("reachableAtTap");
        QTest::addColumn<bool>("beforeCheck");
        QTest::newRow("unreachable") << false << false << false;
        QTest::newRow("check not answered yet") << true << true << true;
        QTest::newRow("network back") << false << true << false;
    }
    void offline()
    {
        QFETCH(bool, online);
        QFETCH(bool, reachableAtTap);
        QFETCH(bool, beforeCheck);
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start(online));
        QQuickItem* p = f.show(QStringLiteral("forget"));
        QVERIFY(p);
        if (beforeCheck) {
            // The send comes in the same turn as the page, before any reply.
            auto* fresh = f.screen->goTo(QStringLiteral("forget"));
            // No event loop turn has run since goTo, so the new page cannot have its answer yet,
            // although the server is reachable.
            QVERIFY(!fresh->property("online").toBool());
            QMetaObject::invokeMethod(fresh, "send", Q_ARG(QString, QStringLiteral("a@b.c")));
        } else {
            // The property is expected to stay false, so there is no change to wait for; the pause
            // lets the first check finish before the value is read.
            QTest::qWait(300);
            QVERIFY(!p->property("online").toBool());
            if (reachableAtTap)
                AppSettings::set(AppSettings::ReachabilityUrl, f.server.baseUrl() + QStringLiteral("reach/"));
            f.type(QStringLiteral("txtEmail"), QStringLiteral("a@b.c"));
            f.tap(QStringLiteral("btnCreateNewUser"));
        }
        if (reachableAtTap) {
            QTRY_COMPARE(f.server.requestCount(QStringLiteral("forget")), 1);
            QCOMPARE(f.server.lastRequest(QStringLiteral("forget"))->value(QStringLiteral("email")), QStringLiteral("a@b.c"));
        } else {
            QTRY_COMPARE(openDialogs(), QStringList{QStringLiteral("bilgi: ") + text("buttons", "NETWORK_ERROR")});
            // A request sent in spite of the message would need a moment to be counted.
            QTest::qWait(100);
            QCOMPARE(f.server.requestCount(QStringLiteral("forget")), 0);
        }
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A failed request: the wait dialog goes and the learner hears that the
    // service did not answer.
    void failedRequest()
    {
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        f.server.setFault(StandInServer::Fault::Drop, QStringLiteral("forget"));
        QVERIFY(openPage(f));
        f.tap(QStringLiteral("btnCreateNewUser"));
        // Checked without waiting: the wait dialog must be open as soon as the tap returns. The
        // list compared below has one entry again, so the message must have replaced it.
        QCOMPARE(openDialogs().size(), 1);
        QTRY_VERIFY(!f.page()->property("waiting").toBool());
        QCOMPARE(openDialogs(), QStringList{QStringLiteral("bilgi: ") + text("alerts", "NETWORK_ERROR")});
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void backOpensTheSignInPage()
    {
        QmlWarningGuard guard;
        Fixture f;
        QVERIFY(f.start());
        // Going back must work before the page knows whether it is online, so the wait is skipped.
        QVERIFY(openPage(f, false));
        f.tap(QStringLiteral("gerigit"));
        QVERIFY(f.waitForPage(QStringLiteral("SignInManuel")));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_forget)
#include "tst_forget.moc"
