#include "TestSupport.h"

#include "ProviderDoubles.h"
#include "ProviderStandIn.h"
#include "platform/AppSettings.h"
#include "vuk/FacebookHelper.h"
#include "vuk/googleHelper.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QUrlQuery>

#include <memory>

namespace {
// Waits for the helper's one outcome and checks that no second one follows.
template <class Helper>
bool outcome(Helper& h, QSignalSpy& ok, QSignalSpy& bad)
{
    // The helper itself is not read: the verdict comes from the two spies alone.
    Q_UNUSED(h);
    QDeadlineTimer deadline(15000);
    // Polls every 20 ms, with the event loop running, until the first signal or the deadline. On a
    // time-out both counts stay 0, so the comparison at the end gives false.
    while (ok.count() + bad.count() == 0 && !deadline.hasExpired())
        QTest::qWait(20);
    // A late second signal still gets counted in this pause: a success followed by an error gives
    // 1 + 1 = 2, and the result is false.
    QTest::qWait(100);
    return ok.count() + bad.count() == 1;
}
}

class tst_IdentityProviders : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProviderStandIn> m_standIn;
    // Taken from m_standIn->state in init() and not owned here; its fields choose how the
    // providers answer next.
    StandInProviders* m_stand = nullptr;
    std::unique_ptr<FollowingBrowser> m_browser;
    // Kept beyond init() so that facebookFailures() can put the token address back after its
    // "down" row.
    QString m_base;

private slots:
    void init()
    {
        // Port 0 would mean that no server is listening. A failed check here makes Qt Test skip
        // the test function, so no sign-in runs against an absent server.
        m_standIn = std::make_unique<ProviderStandIn>();
        QVERIFY(m_standIn->port);
        m_stand = m_standIn->state;
        QVERIFY(m_stand);
        m_base = m_standIn->baseUrl();
        // Must end in a slash, since the paths below are appended without a leading one.
        const QString base = m_base;
        AppSettings::set(ProviderSettings::FacebookAuthorizeUrl, base + "facebook/dialog/oauth");
        AppSettings::set(ProviderSettings::FacebookTokenUrl, base + "facebook/oauth/access_token");
        AppSettings::set(ProviderSettings::FacebookGraphUrl, base + "facebook/me");
        AppSettings::set(ProviderSettings::GoogleAuthorizeUrl, base + "google/auth");
        AppSettings::set(ProviderSettings::GoogleTokenUrl, base + "google/token");
        AppSettings::set(ProviderSettings::GoogleProfileUrl, base + "google/userinfo");
        AppSettings::set(AppSettings::FacebookAppId, "987654321098765");
        AppSettings::set(AppSettings::GoogleClientId, "test-client.apps.example");
        // A new browser starts with an empty list of opened pages, so the counts the tests compare
        // cover their own sign-ins only.
        m_browser = std::make_unique<FollowingBrowser>();
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(): the browser goes before the server whose
        // pages it visits.
        m_browser.reset();
        m_standIn.reset();
        // The settings are static and outlive the test object's members, so overrides left in
        // place would leak into the next test.
        AppSettings::clearOverrides();
    }

    void defaultsAreTheProvidersSecureEndpoints()
    {
        AppSettings::clearOverrides();
        for (const char* k : {ProviderSettings::FacebookAuthorizeUrl, ProviderSettings::FacebookTokenUrl,
                              ProviderSettings::FacebookGraphUrl, ProviderSettings::GoogleAuthorizeUrl,
                              ProviderSettings::GoogleTokenUrl, ProviderSettings::GoogleProfileUrl})
            QCOMPARE(ProviderSettings::url(k).scheme(), QStringLiteral("https"));
        // Read after the overrides are gone, so this is the default identifier; only its length is
        // checked.
        QCOMPARE(ProviderSettings::facebookAppId().size(), 15);
    }

    void facebookSignsIn()
    {
        FacebookHelper fb;
        QSignalSpy ok(&fb, &FacebookHelper::success);
        QSignalSpy bad(&fb, &FacebookHelper::error);
        QVERIFY(!fb.getUser());
        fb.toLogin();
        QVERIFY(outcome(fb, ok, bad));
        QCOMPARE(ok.count(), 1);

        // Dereferencing is possible only because success was confirmed above: a failed QVERIFY or
        // QCOMPARE leaves the test function before this line.
        const UserObj u = *fb.getUser();
        UserObj expected;
        expected.email = QStringLiteral("ayse.ozturk@example.com");
        expected.user = QStringLiteral("Ayşe Gül Öztürk");
        expected.usercode = QStringLiteral("104857600123456");
        expected.usertype = QStringLiteral("fb");
        QCOMPARE(u, expected); // every other field keeps its initial value
        QCOMPARE(fb._accessToken, QStringLiteral("fb-token"));
        QVERIFY(fb.data.contains(QStringLiteral("picture")));

        // The browser got the app's identifier and the "email" permission.
        QCOMPARE(m_browser->opened.size(), 1);
        const QUrlQuery q(m_browser->opened.first());
        QCOMPARE(q.queryItemValue("client_id"), QStringLiteral("987654321098765"));
        QCOMPARE(q.queryItemValue("scope"), QStringLiteral("email"));
        // Compares method, path and query as one string, so a changed field list or parameter
        // order fails here too.
        QVERIFY(m_stand->log.contains(QStringLiteral("GET /facebook/me?fields=name,email,picture&metadata=0")));
    }

    void facebookFailures_data()
    {
        QTest::addColumn<QByteArray>("graphBody");
        QTest::addColumn<int>("graphStatus");
        QTest::addColumn<QString>("setup");
        const QByteArray jsonError = R"({"error":{"message":"Invalid OAuth access token.","code":190}})";
        QTest::newRow("graph JSON error 400") << jsonError << 400 << "";
        // The same error body under status 200: the helper has to recognise the failure from the
        // content, not from the HTTP status.
        QTest::newRow("graph JSON error 200") << jsonError << 200 << "";
        // An empty id and a missing one are separate rows because both must be refused, even
        // though name and email are present.
        QTest::newRow("empty account id") << QByteArray(R"({"id":"","name":"A B","email":"a@b.c"})") << 200 << "";
        QTest::newRow("no account id") << QByteArray(R"({"name":"A B","email":"a@b.c"})") << 200 << "";
        QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << 200 << "";
        QTest::newRow("learner cancelled") << QByteArray() << 200 << "deny";
        QTest::newRow("token refused") << QByteArray() << 200 << "token";
        QTest::newRow("provider down") << QByteArray() << 200 << "down";
    }
    // Every failure is one "error" and no record, never a "success" with an empty record.
    void facebookFailures()
    {
        QFETCH(QByteArray, graphBody);
        QFETCH(int, graphStatus);
        QFETCH(QString, setup);
        m_stand->graphBody = graphBody;
        m_stand->graphStatus = graphStatus;
        m_stand->denyAuthorize = setup == "deny";
        if (setup == "token")
            m_stand->tokenError = {{"error", "invalid_client"}, {"error_description", "bad app"}};
        // The token request goes to a loopback port where no server is expected, so it fails at
        // the connection and not with an HTTP answer.
        if (setup == "down")
            AppSettings::set(ProviderSettings::FacebookTokenUrl, "http://127.0.0.1:1/none");
        FacebookHelper fb;
        QSignalSpy ok(&fb, &FacebookHelper::success);
        QSignalSpy bad(&fb, &FacebookHelper::error);
        fb.toLogin();
        QVERIFY(outcome(fb, ok, bad));
        QCOMPARE(bad.count(), 1);
        QVERIFY(!fb.getUser());
        // The learner can start again.
        m_stand->graphBody.clear();
        // Undoes all three setups whichever row ran, so the retry meets a working provider.
        m_stand->denyAuthorize = false;
        m_stand->tokenError = {};
        AppSettings::set(ProviderSettings::FacebookTokenUrl, m_base + "facebook/oauth/access_token");
        // The same helper object is used again. Its error count is still 1 from the first attempt,
        // so only the success count is waited for.
        fb.toLogin();
        QTRY_COMPARE_WITH_TIMEOUT(ok.count(), 1, 15000);
    }

    void googleSignsIn_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("user");
        QTest::newRow("given and family name") << QStringLiteral("Şahin") << QStringLiteral("Mehmet Şahin");
        // The expected name is given name, space, family name. With no family name the space
        // stays: "Mehmet" + " " + "" gives "Mehmet ".
        QTest::newRow("no family name") << QString() << QStringLiteral("Mehmet ");
    }
    void googleSignsIn()
    {
        QFETCH(QString, family);
        QFETCH(QString, user);
        m_stand->googleAccount[QStringLiteral("family_name")] = family;
        googleHelper g;
        QSignalSpy ok(&g, &googleHelper::success);
        QSignalSpy bad(&g, &googleHelper::error);
        g.signIn();
        QVERIFY(outcome(g, ok, bad));
        QCOMPARE(ok.count(), 1);
        UserObj expected;
        expected.email = QStringLiteral("mehmet.sahin@example.com");
        expected.user = user;
        expected.usercode = QStringLiteral("117234567890123456789");
        expected.usertype = QStringLiteral("gg");
        QCOMPARE(*g.getUser(), expected);
        QVERIFY(g.getError().isEmpty());
        const QUrlQuery q(m_browser->opened.first());
        QCOMPARE(q.queryItemValue("client_id"), QStringLiteral("test-client.apps.example"));
        // The scopes travel as one parameter separated by spaces. Full decoding turns encoded
        // separators into spaces before the split, and the list comparison fixes their order as
        // well.
        QCOMPARE(q.queryItemValue("scope", QUrl::FullyDecoded).split(' '),
                 (QStringList{"openid", "email", "profile"}));
    }

    void googleFailures_data()
    {
        QTest::addColumn<QByteArray>("profileBody");
        QTest::addColumn<int>("profileStatus");
        QTest::addColumn<QString>("setup");
        // An empty message means that the wording is left open for that row; googleFailures() then
        // only asks for some error text.
        QTest::addColumn<QString>("message");
        // Here the expected text is the one inside the provider's JSON. In the next row the body
        // carries no error text, so the message has to come from the helper.
        QTest::newRow("profile JSON error") << QByteArray(R"({"error":{"code":401,"message":"Invalid Credentials"}})")
                                            << 401 << "" << "Invalid Credentials";
        QTest::newRow("empty account id") << QByteArray(R"({"id":"","email":"a@b.c","given_name":"A"})") << 200 << ""
                                          << "profile without an account id";
        QTest::newRow("learner cancelled") << QByteArray() << 200 << "deny" << "The user denied the request";
        QTest::newRow("token refused") << QByteArray() << 200 << "token" << "";
    }
    void googleFailures()
    {
        QFETCH(QByteArray, profileBody);
        QFETCH(int, profileStatus);
        QFETCH(QString, setup);
        QFETCH(QString, message);
        m_stand->profileBody = profileBody;
        m_stand->profileStatus = profileStatus;
        m_stand->denyAuthorize = setup == "deny";
        if (setup == "token")
            m_stand->tokenError = {{"error", "invalid_grant"}};
        googleHelper g;
        QSignalSpy ok(&g, &googleHelper::success);
        QSignalSpy bad(&g, &googleHelper::error);
        g.signIn();
        QVERIFY(outcome(g, ok, bad));
        QCOMPARE(bad.count(), 1);
        QVERIFY(!g.getUser());
        // Checked for each row, so even "token refused", which pins no wording, must leave a text.
        QVERIFY(!g.getError().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(g.getError(), message);
    }

    // Two taps before the first sign-in ends: one outcome per sign-in, never two for one.
    void twoGoogleSignInsReportOnceEach()
    {
        googleHelper a, b;
        QSignalSpy okA(&a, &googleHelper::success), badA(&a, &googleHelper::error);
        QSignalSpy okB(&b, &googleHelper::success), badB(&b, &googleHelper::error);
        a.signIn();
        b.signIn();
        a.signIn(); // a second call on the same helper starts nothing
        // The helpers run at the same time, so b may end while a is being waited for. Its spies
        // have counted that already, and the second call then skips its polling loop.
        QVERIFY(outcome(a, okA, badA));
        QVERIFY(outcome(b, okB, badB));
        // outcome() has limited each helper to one signal, so a sum of 2 means that both
        // succeeded.
        QCOMPARE(okA.count() + okB.count(), 2);
        // Three calls to signIn() but two opened pages: the repeated call on a did not reach the
        // browser.
        QCOMPARE(m_browser->opened.size(), 2);
    }

    void facebookInitialisesTheSessionEachTime()
    {
        // The counter is static and earlier tests have raised it, so only the difference can be
        // compared.
        const int before = FacebookHelper::sessionInitialisations();
        FacebookHelper first;
        QSignalSpy init(&first, &FacebookHelper::initialised);
        // The spy is attached after the constructor has returned and still sees the signal, so the
        // signal has to come later, from the event loop.
        QVERIFY(init.wait(1000));
        FacebookHelper second;
        // No event loop has run since the second helper was built, so its initialisation must be
        // counted within the constructor.
        QCOMPARE(FacebookHelper::sessionInitialisations(), before + 2);
        QCOMPARE(FacebookHelper::sessionAppId(), QStringLiteral("987654321098765"));
        // A sign-in's token becomes the session's current one for later helpers.
        QSignalSpy ok(&second, &FacebookHelper::success);
        second.toLogin();
        QTRY_COMPARE_WITH_TIMEOUT(ok.count(), 1, 15000);
        FacebookHelper third;
        QSignalSpy init3(&third, &FacebookHelper::initialised);
        QVERIFY(init3.wait(1000));
        // This helper never signed in; the token it holds is the one that the second helper's
        // sign-in left in the session.
        QCOMPARE(third._accessToken, QStringLiteral("fb-token"));
    }

    void appEventsReachTheSink()
    {
        // Built before the first logEvent() call, so that it is there to record all three events.
        RecordingAppEvents events;
        FacebookHelper fb;
        fb.logEvent(QStringLiteral("level_atlandi"));
        fb.logEvent(QStringLiteral("fb_mobile_complete_registration"), 1,
                    {{QStringLiteral("fb_registration_method"), QStringLiteral("Email")}});
        fb.logEvent(QStringLiteral("fb_mobile_level_achieved"), 1, {{QStringLiteral("fb_level"), 2}});
        QCOMPARE(events.names(), (QStringList{"level_atlandi", "fb_mobile_complete_registration",
                                              "fb_mobile_level_achieved"}));
        // An event logged without a value arrives with an invalid one, which keeps it apart from
        // an event logged with 0 or 1.
        QVERIFY(!events.events[0].value.isValid());
        QVERIFY(events.events[0].params.isEmpty());
        QCOMPARE(events.events[1].value.toInt(), 1);
        QCOMPARE(events.events[1].params.value("fb_registration_method").toString(), QStringLiteral("Email"));
        QCOMPARE(events.events[2].params.value("fb_level").toInt(), 2);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
DORV_TEST_MAIN(tst_IdentityProviders)
#include "tst_IdentityProviders.moc"
