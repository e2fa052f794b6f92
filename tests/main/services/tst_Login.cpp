#include "TestSupport.h"

#include "StandInServer.h"
#include "main/services/Login.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/general.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>

#include <functional>

namespace {

// Replaces the real device with fixed answers, so the os and device fields a command sends can be
// compared literally.
class FakeDevice : public DeviceInfo
{
public:
    // Changed by tests to switch edition: an id containing "palvenzo" selects the consumer base,
    // another id the corporate one.
    QString appId = QStringLiteral("com.palvenzo.dorv");
    QStringList preferredLanguages() const override { return {QStringLiteral("tr-TR")}; }
    QString systemLanguageCode() const override { return QStringLiteral("tr"); }
    QString operatingSystem() const override { return QStringLiteral("Android 13 (API 33)"); }
    // Carries blanks, an ampersand, a plus and a non-ASCII letter, so the device field exercises
    // the form encoding too.
    QString manufacturer() const override { return QStringLiteral("Şirket & Co+"); }
    QString applicationId() const override { return appId; }
    void keepAwake(bool) override {}
    void exitApplication() override {}
};

using Command = std::function<void(Login&)>;
using Fields = QList<QPair<QString, QString>>;

// Awkward values: form separators, a plus that decoders read as a blank, non-Latin text.
const QString kEmail = QStringLiteral("a+b&c=d@örnek.com");
const QString kPassword = QStringLiteral("p+ss&w=rd şğ 密码");
const QString kText = QStringLiteral("Merhaba + selam & hoşça kal = 你好 مرحبا");

// The literals 42, 1, 7, 345 and 67 reappear as text in the expected fields of the command rows,
// so a change here must be made there as well.
UserObj awkwardUser()
{
    UserObj u;
    u.id = 42;
    u.user = QStringLiteral("Çağrı Öz-İnce");
    u.email = kEmail;
    u.usertype = QStringLiteral("gg");
    u.usercode = QStringLiteral("1029384756+&=");
    u.mainlang = 1;
    u.learninglang = 7;
    u.langcoin = 345;
    u.puan = 67;
    return u;
}

// Follows a dotted path ("data.customer.Email") through a JSON value.
QJsonValue member(const QJsonValue& root, const QString& path)
{
    // Goes one level deeper per part: for "data.status" v is first the root, then the value of
    // data, then that of status. An empty path returns the root itself.
    QJsonValue v = root;
    for (const QString& part : path.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        // A path that runs on through a number, string or array is reported as undefined, just
        // like a missing key, for which value() also returns undefined.
        if (!v.isObject())
            return QJsonValue(QJsonValue::Undefined);
        v = v.toObject().value(part);
    }
    return v;
}

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the anonymous
// namespace that holds Command.
Q_DECLARE_METATYPE(Command)

class tst_Login : public QObject
{
    Q_OBJECT

    StandInServer* server = nullptr;
    // Installed by address in initTestCase(), so it has to live until cleanupTestCase() takes it
    // out again.
    FakeDevice device;
    int seededUser = 0;

    void useStandIn()
    {
        // Qualified because this method has the same name and would otherwise hide the helper.
        TestSupport::useStandIn(*server);
    }

    // Runs one command and waits for its one event; true on "success".
    bool run(Login& login, const Command& command, int waitMs = 10000)
    {
        // Both spies exist before the command runs, so an event sent early is counted as well.
        QSignalSpy ok(&login, &Login::success);
        QSignalSpy failed(&login, &Login::error);
        command(login);
        // No event in time also gives false, so a caller that expects an error cannot tell it from
        // silence by this result alone.
        if (!QTest::qWaitFor([&] { return ok.count() + failed.count() > 0; }, waitMs))
            return false;
        return ok.count() == 1 && failed.count() == 0;
    }

private slots:
    void initTestCase()
    {
        DeviceInfo::setInstance(&device);
        server = new StandInServer(this);
        QVERIFY(server->listen() != 0);
        StandInAccount a;
        a.email = kEmail;
        a.password = kPassword;
        a.name = QStringLiteral("Ayşe");
        a.surname = QStringLiteral("Yılmaz");
        a.classLangs = {7, 2};
        seededUser = server->addAccount(a);
        QVERIFY(seededUser > 0);
        // Level 1 of language 7 is open for this account; the getlevel row expects the list [1] in
        // its reply.
        server->setLevel(seededUser, 7, 1, {{"is_open", 1}, {"levelpoint", 55}, {"wordstatics", "1212"}});
        // Matches what the getcontent and getlessoncontents rows ask for: level 12, main language
        // 1, learning language 7, and type v in the second.
        server->addContent({{"content_type", "v"}, {"name", "Video 12"}, {"url", "http://127.0.0.1/v12.mp4"},
                            {"level", 12}, {"main_language_id", 1}, {"learning_language_id", 7}});
    }

    void cleanupTestCase()
    {
        // The device is a member of this object, so the pointer to it is withdrawn before the
        // object goes.
        DeviceInfo::setInstance(nullptr);
        AppSettings::clearOverrides();
    }

    void init()
    {
        // Runs before each test row, because addressPerEdition and others leave another
        // application id behind.
        device.appId = QStringLiteral("com.palvenzo.dorv");
        // Has to come before useStandIn(): that call directs the client to the local server, and
        // clearing afterwards would bring the default addresses back.
        AppSettings::clearOverrides();
        useStandIn();
        server->clearFaults();
        // Request counts start at zero in each row, which lets a test expect exactly 1 or 2.
        server->clearLog();
    }

    // The edition decides the base and where the command rides.
    void addressPerEdition_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("basePart");
        QTest::newRow("consumer") << "com.palvenzo.dorv" << "route" << "index.php?route=api/user/";
        // The word is looked for anywhere in the id, not as a whole dotted part.
        QTest::newRow("consumer word anywhere") << "tr.xpalvenzox.app" << "route" << "index.php?route=api/user/";
        QTest::newRow("corporate") << "com.kurum.dorv" << "path" << "kurumsal/index.php/user/";
        QTest::newRow("case matters") << "com.PALVENZO.dorv" << "path" << "kurumsal/index.php/user/";
    }
    void addressPerEdition()
    {
        QFETCH(QString, appId);
        QFETCH(QString, style);
        QFETCH(QString, basePart);
        device.appId = appId;
        Login login;
        QCOMPARE(login.base(), server->baseUrl() + basePart);
        // Any reply will do here; the test looks only at where and how the command was sent.
        QVERIFY(run(login, [](Login& l) { l.getClasses(5); }));
        const auto r = server->lastRequest();
        QVERIFY(r);
        QCOMPARE(r->command, QStringLiteral("getclasses"));
        QCOMPARE(r->style, style);
        QCOMPARE(r->method, QStringLiteral("POST"));
    }

    // Every command: its name, its fields in order with their values intact,
    // and a reply that getData hands out with the members the callers read.
    void commandsSendTheirFields_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("replyMember");
        QTest::addColumn<QVariant>("expected"); // invalid: the member only has to exist

        // Captured by value in the lambdas below, since they run after this function has returned.
        const UserObj u = awkwardUser();
        const QString os = QStringLiteral("Android 13 (API 33)");
        const QString dev = QStringLiteral("Şirket & Co+");
        const int sid = seededUser;

        QTest::newRow("checksocial") << Command([u](Login& l) { l.checkSocial(u); }) << "checksocial"
                                     << Fields{{"usercode", u.usercode}, {"email", kEmail}, {"usertype", "gg"},
                                               {"name", u.user}, {"os", os}, {"device", dev}}
                                     << "action" << QVariant();
        QTest::newRow("login2") << Command([](Login& l) { l.giris2(kEmail, kPassword); }) << "login2"
                                << Fields{{"email", kEmail}, {"password", kPassword}} << "data.status" << QVariant(true);
        // Called with learning language 7, then main language 1; they go out as dil and mainlang
        // after the device fields.
        QTest::newRow("register") << Command([](Login& l) { l.register_(kEmail, kPassword, 7, 1); }) << "register"
                                  << Fields{{"email", kEmail}, {"password", kPassword}, {"os", os}, {"device", dev},
                                            {"dil", "7"}, {"mainlang", "1"}}
                                  << "message" << QVariant(1); // the seeded account exists
        QTest::newRow("forget") << Command([](Login& l) { l.forget(kEmail); }) << "forget"
                                << Fields{{"email", kEmail}} << "data.status" << QVariant(true);
        UserObj seeded = u;
        seeded.id = sid;
        QTest::newRow("updateuserclass") << Command([seeded](Login& l) { l.updateUserClass(seeded); })
                                         << "updateuserclass"
                                         << Fields{{"userid", QString::number(sid)}, {"mainlang", "1"},
                                                   {"learninglang", "7"}}
                                         << "data.class_id" << QVariant();
        // The 9 comes from the second argument and wins over the learninglang 7 inside the user.
        QTest::newRow("addnewdemolang") << Command([seeded](Login& l) { l.addNewDemo(seeded, 9); }) << "addnewdemolang"
                                        << Fields{{"user_id", QString::number(sid)}, {"learning_language_id", "9"}}
                                        << "data.class_id" << QVariant();
        // Some commands name the field user_id and others userid; the names are part of the
        // protocol and are compared literally.
        QTest::newRow("getclasses") << Command([sid](Login& l) { l.getClasses(sid); }) << "getclasses"
                                    << Fields{{"user_id", QString::number(sid)}} << "data.classes" << QVariant();
        QTest::newRow("getuserlevels") << Command([sid](Login& l) { l.getuserlevels(sid, 7); }) << "getuserlevels"
                                       << Fields{{"userid", QString::number(sid)}, {"langid", "7"}} << "status"
                                       << QVariant(true);
        // getlevels takes the class first and the user second, while getuserlevels starts with the
        // user.
        QTest::newRow("getlevel") << Command([sid](Login& l) { l.getlevels(1, sid); }) << "getlevel"
                                  << Fields{{"class_id", "1"}, {"user_id", QString::number(sid)}} << "data"
                                  << QVariant(QVariantList{1});
        QTest::newRow("bakiyeguncelle") << Command([u](Login& l) { l.userUpdate(u); }) << "bakiyeguncelle"
                                        << Fields{{"userid", "42"}, {"bakiye", "345"}, {"puan", "67"}} << "data"
                                        << QVariant();
        // Here the level comes first and the user second; getLessonContents takes them the other
        // way round.
        QTest::newRow("getcontent") << Command([u](Login& l) {
            LevelObj level;
            level.setLevelno(12);
            level.setLearninglangid(7);
            l.getContent(level, u);
        }) << "getcontent"
                                    << Fields{{"main_language_id", "1"}, {"learning_language_id", "7"}, {"level", "12"},
                                              {"device", dev}}
                                    << "result" << QVariant(true);
        // The caller passes no "v": the client adds tur itself, and it matches the type of the
        // seeded content.
        QTest::newRow("getlessoncontents") << Command([u](Login& l) {
            LevelObj level;
            level.setLevelno(12);
            level.setLearninglangid(7);
            l.getLessonContents(u, level);
        }) << "getlessoncontents"
                                           << Fields{{"learning_language_id", "7"}, {"main_language_id", "1"},
                                                     {"level_id", "12"}, {"tur", "v"}}
                                           << "data.status" << QVariant(true);
        QTest::newRow("changepassword") << Command([sid](Login& l) { l.changePassword(sid, QStringLiteral("n+&=ş1")); })
                                        << "changepassword"
                                        << Fields{{"userid", QString::number(sid)}, {"newpass", "n+&=ş1"}}
                                        << "data.status" << QVariant(true);
        QTest::newRow("writeus") << Command([sid](Login& l) { l.writeUs(sid, 7, kText); }) << "writeus"
                                 << Fields{{"userid", QString::number(sid)}, {"langid", "7"}, {"message", kText}}
                                 << "data.status" << QVariant(true);
        // The fields go out as message, learninglang, level, userid, sira, not in the order given
        // here; the numbers arrive as text.
        QTest::newRow("report") << Command([](Login& l) {
            l.reports({{"sira", 40}, {"userid", 42}, {"level", 12}, {"learninglang", 7}, {"message", kText}});
        }) << "report"
                                << Fields{{"message", kText}, {"learninglang", "7"}, {"level", "12"}, {"userid", "42"},
                                          {"sira", "40"}}
                                << "data" << QVariant();
        // Expects data.status false: a reply that says no is still a success event.
        QTest::newRow("getstsresult") << Command([](Login& l) { l.getStsResult(42, 7); }) << "getstsresult"
                                      << Fields{{"userid", "42"}, {"langid", "7"}} << "data.status" << QVariant(false);
        QTest::newRow("addstsresult") << Command([](Login& l) { l.addStsResult(42, 7, 16); }) << "addstsresult"
                                      << Fields{{"userid", "42"}, {"langid", "7"}, {"part", "16"}} << "data"
                                      << QVariant();
    }
    void commandsSendTheirFields()
    {
        QFETCH(Command, command);
        QFETCH(QString, name);
        QFETCH(Fields, fields);
        QFETCH(QString, replyMember);
        QFETCH(QVariant, expected);
        // The same fields must arrive in both editions; only the place of the command differs.
        for (const QString& appId : {QStringLiteral("com.palvenzo.dorv"), QStringLiteral("com.kurum.dorv")}) {
            device.appId = appId;
            // Without this the second pass would count two requests.
            server->clearLog();
            Login login;
            QVERIFY(run(login, command));
            QCOMPARE(server->requestCount(), 1);
            const auto r = server->lastRequest();
            QCOMPARE(r->command, name);
            // Compares a list of pairs, so a changed order fails as well as a changed value.
            QCOMPARE(r->fields, fields);
            QCOMPARE(r->style, appId.contains(QLatin1String("palvenzo")) ? QStringLiteral("route")
                                                                         : QStringLiteral("path"));
            QJsonParseError pe;
            const QJsonDocument doc = QJsonDocument::fromJson(login.getData().toUtf8(), &pe);
            QCOMPARE(pe.error, QJsonParseError::NoError);
            // A reply that is not an object gives an empty object here, so the member check below
            // reports it.
            const QJsonValue v = member(doc.object(), replyMember);
            QVERIFY2(!v.isUndefined(), qPrintable(replyMember));
            if (expected.isValid())
                QCOMPARE(v.toVariant(), expected);
        }
    }

    // No plain "+" or "&" may reach the wire inside a value.
    void bodyIsPercentEncoded()
    {
        Login login;
        QVERIFY(run(login, [](Login& l) { l.giris2(kEmail, kPassword); }));
        const QByteArray body = server->lastRequest()->body;
        // Two fields need one "&" and two "="; raw ones from inside the email and password would
        // raise these counts.
        QCOMPARE(body.count('&'), 1);
        QCOMPARE(body.count('='), 2);
        // Together with the next check this rules out both plain forms of a blank, so it has to go
        // out as a percent escape.
        QVERIFY(!body.contains('+'));
        QVERIFY(!body.contains(' '));
    }

    void getDataEmptyBeforeAnyReply()
    {
        Login login;
        QVERIFY(login.getData().isEmpty());
        QSignalSpy ok(&login, &Login::success);
        login.getClasses(seededUser);
        // The event loop has not run since the call, so no reply can have been taken in yet.
        QVERIFY(login.getData().isEmpty());
        QTRY_COMPARE(ok.count(), 1);
        QVERIFY(!login.getData().isEmpty());
    }

    void eventsNeverFromInsideTheCall()
    {
        Login login;
        QSignalSpy ok(&login, &Login::success);
        QSignalSpy failed(&login, &Login::error);
        login.getClasses(seededUser);
        QCOMPARE(ok.count() + failed.count(), 0);

        // The first client's request is already under way, so the new base affects only the second
        // client.
        AppSettings::set(AppSettings::ConsumerBase, QStringLiteral("http://example.com/index.php?route=api/user/"));
        Login refused;
        QSignalSpy refusedError(&refused, &Login::error);
        refused.getClasses(seededUser);
        // The refusal needs no network, yet its error has to come later through the event loop,
        // like the outcome of a sent request.
        QCOMPARE(refusedError.count(), 0);
        QTRY_COMPARE(refusedError.count(), 1);
        QTRY_COMPARE(ok.count(), 1);
    }

    // Only the secure scheme, or plain http to this machine.
    void insecureBasesAreRefused_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://api.example.org/index.php?route=api/user/" << true;
        QTest::newRow("http remote") << "http://api.example.org/index.php?route=api/user/" << false;
        QTest::newRow("http loopback") << "http://127.0.0.1:1/index.php?route=api/user/" << true;
        QTest::newRow("http localhost") << "http://localhost:1/index.php?route=api/user/" << true;
        // The host only begins with the loopback address; a prefix test would let it through.
        QTest::newRow("http lookalike") << "http://127.0.0.1.example.org/index.php?route=api/user/" << false;
        // Loopback alone is not enough, the scheme must fit as well.
        QTest::newRow("ftp") << "ftp://127.0.0.1/index.php?route=api/user/" << false;
        QTest::newRow("garbage") << "not a url" << false;
    }
    void insecureBasesAreRefused()
    {
        QFETCH(QString, base);
        QFETCH(bool, accepted);
        AppSettings::set(AppSettings::ConsumerBase, base);
        Login login;
        // An empty base() is how the client shows a refusal before a command is sent.
        QCOMPARE(login.base().isEmpty(), !accepted);
        // Ends here so that no command is sent to the accepted example addresses.
        if (accepted)
            return;
        QSignalSpy ok(&login, &Login::success);
        QSignalSpy failed(&login, &Login::error);
        login.giris2(kEmail, kPassword);
        QTRY_COMPARE(failed.count(), 1);
        // Gives a second error or a late success time to show up.
        QTest::qWait(50);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(ok.count(), 0);
    }

    void defaultsUseTheSecureScheme()
    {
        AppSettings::clearOverrides();
        QVERIFY(Login::defaultConsumerBase().startsWith(QLatin1String("https://")));
        QVERIFY(Login::defaultConsumerBase().endsWith(QLatin1String("/index.php?route=api/user/")));
        QVERIFY(Login::defaultCorporateBase().startsWith(QLatin1String("https://")));
        QVERIFY(Login::defaultCorporateBase().endsWith(QLatin1String("/kurumsal/index.php/user/")));
        Login login;
        QCOMPARE(login.base(), Login::defaultConsumerBase());
    }

    // What reaches the caller for each way a request can go wrong.
    void failures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("data"); // the reply text on success
        QTest::newRow("stall past the time-out") << int(StandInServer::Fault::Stall) << false << "";
        QTest::newRow("dropped connection") << int(StandInServer::Fault::Drop) << false << "";
        QTest::newRow("HTML error page") << int(StandInServer::Fault::HtmlError) << false << "";
        // An empty body counts as a reply, so getData() becomes empty instead of keeping the
        // earlier text.
        QTest::newRow("empty body") << int(StandInServer::Fault::EmptyBody) << true << "";
        // The client hands the text on unparsed; judging it is left to the caller.
        QTest::newRow("not JSON") << int(StandInServer::Fault::NotJson) << true
                                  << "<b>Notice</b>: Undefined index: route in index.php on line 12";
    }
    void failures()
    {
        QFETCH(int, fault);
        QFETCH(bool, succeeds);
        QFETCH(QString, data);
        Login login;
        // Keeps the stall row quick and lies below the 400 ms wait near the end of the test.
        login.timeout = 300;
        // A first good reply: a failure must leave it readable.
        QVERIFY(run(login, [this](Login& l) { l.getClasses(seededUser); }));
        const QString before = login.getData();
        QVERIFY(!before.isEmpty());

        // Set only after the good reply and only for getclasses, so the first request is not hit.
        server->setFault(StandInServer::Fault(fault), QStringLiteral("getclasses"));
        QSignalSpy ok(&login, &Login::success);
        QSignalSpy failed(&login, &Login::error);
        login.getClasses(seededUser);
        QTRY_COMPARE_WITH_TIMEOUT(ok.count() + failed.count(), 1, 5000);
        QTest::qWait(400); // nothing more may follow
        QCOMPARE(ok.count(), succeeds ? 1 : 0);
        QCOMPARE(failed.count(), succeeds ? 0 : 1);
        // Success replaces the text, even by an empty one; failure leaves the first reply in
        // place.
        QCOMPARE(login.getData(), succeeds ? data : before);
        // One command, one request: a dropped connection is not sent again.
        QCOMPARE(server->requestCount(QStringLiteral("getclasses")), 2);
    }

    // An error status that still carries the service's JSON is a reply.
    void errorStatusWithJsonIsDelivered()
    {
        // Status 500 with a JSON body, in contrast to the HTML error page in failures(), which
        // gives an error.
        server->http().route(QStringLiteral("/jsonerror/<arg>"), [](const QString&) {
            return QHttpServerResponse(QJsonObject{{QStringLiteral("status"), false}},
                                       QHttpServerResponder::StatusCode::InternalServerError);
        });
        // The corporate edition puts the command in the path, so forget lands on the route's
        // argument.
        device.appId = QStringLiteral("com.kurum.dorv");
        AppSettings::set(AppSettings::CorporateBase, server->baseUrl() + QStringLiteral("jsonerror/"));
        Login login;
        QVERIFY(run(login, [](Login& l) { l.forget(kEmail); }));
        QCOMPARE(QJsonDocument::fromJson(login.getData().toUtf8()).object().value(QStringLiteral("status")),
                 QJsonValue(false));
    }

    // A session cookie the service sets must not ride along with the next
    // client's command: clients keep nothing between them.
    void noCookiesCarriedBetweenClients()
    {
        // Shared with the route handler, which stays registered on the server after this test
        // returns.
        auto seen = std::make_shared<QList<QByteArray>>();
        server->http().route(QStringLiteral("/cookie/<arg>"), [seen](const QString&, const QHttpServerRequest& req) {
            seen->append(req.value(QByteArrayLiteral("Cookie")));
            QHttpServerResponse resp(QJsonObject{{QStringLiteral("status"), true}});
            // Path=/ covers the next request too, so a cookie store shared by clients would send
            // it.
            resp.addHeader(QByteArrayLiteral("Set-Cookie"), QByteArrayLiteral("PHPSESSID=abc123; Path=/"));
            return resp;
        });
        device.appId = QStringLiteral("com.kurum.dorv");
        AppSettings::set(AppSettings::CorporateBase, server->baseUrl() + QStringLiteral("cookie/"));
        Login first;
        QVERIFY(run(first, [](Login& l) { l.forget(kEmail); }));
        Login second;
        QVERIFY(run(second, [](Login& l) { l.forget(kEmail); }));
        // One empty entry per request: neither carried a Cookie header.
        QCOMPARE(*seen, (QList<QByteArray>{QByteArray(), QByteArray()}));
    }

    void refusedConnectionGivesOneError()
    {
        // Listening once finds a free port; after close() nothing listens there, so a connection
        // is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        AppSettings::set(AppSettings::ConsumerBase,
                         QStringLiteral("http://127.0.0.1:%1/index.php?route=api/user/").arg(port));
        Login login;
        QSignalSpy ok(&login, &Login::success);
        QSignalSpy failed(&login, &Login::error);
        login.giris2(kEmail, kPassword);
        QTRY_COMPARE(failed.count(), 1);
        QTest::qWait(200);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(ok.count(), 0);
        QVERIFY(login.getData().isEmpty());
    }

    // The time-out in force is the one the request was sent with.
    void timeoutIsCopiedWhenSent()
    {
        server->setFault(StandInServer::Fault::Stall);
        Login login;
        login.timeout = 1500;
        QSignalSpy failed(&login, &Login::error);
        login.getClasses(seededUser);
        login.timeout = 50; // too late for this request
        // 700 ms lies between the two values: with 50 in force the error would already be there,
        // with 1500 it is still to come.
        QTest::qWait(700);
        QCOMPARE(failed.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
        QCOMPARE(login.timeout, 50);
    }

    void defaultTimeoutIsFiveSeconds()
    {
        Login login;
        QCOMPARE(login.timeout, 5000);
    }

    // Several clients at once; each hears only its own reply.
    void repliesArriveForTheirOwnClient()
    {
        // Only getclasses stalls, so the second client is answered while the first still waits.
        server->setFault(StandInServer::Fault::Stall, QStringLiteral("getclasses"));
        Login slow;
        slow.timeout = 400;
        Login fast;
        QSignalSpy slowFailed(&slow, &Login::error);
        QSignalSpy fastOk(&fast, &Login::success);
        QSignalSpy fastFailed(&fast, &Login::error);
        slow.getClasses(seededUser);
        fast.getuserlevels(seededUser, 7);
        QTRY_COMPARE(fastOk.count(), 1);
        QTRY_COMPARE(slowFailed.count(), 1);
        QCOMPARE(fastFailed.count(), 0);
        QVERIFY(fast.getData().contains(QLatin1String("levels")));
        QVERIFY(slow.getData().isEmpty());
    }

    // A second command on the same client abandons the first: one event in all.
    void secondCommandAbandonsTheFirst_data()
    {
        QTest::addColumn<bool>("refusedBase");
        QTest::newRow("served") << false;
        QTest::newRow("refused base") << true;
    }
    void secondCommandAbandonsTheFirst()
    {
        QFETCH(bool, refusedBase);
        // A refused command reports its error later, so the first command's pending error has to
        // be withdrawn as well.
        if (refusedBase)
            AppSettings::set(AppSettings::ConsumerBase, QStringLiteral("http://example.com/index.php?route=api/user/"));
        Login login;
        QSignalSpy ok(&login, &Login::success);
        QSignalSpy failed(&login, &Login::error);
        login.getClasses(seededUser);
        login.getuserlevels(seededUser, 7);
        QTRY_COMPARE(ok.count() + failed.count(), 1);
        // Gives the abandoned command's event time to appear if it were still alive.
        QTest::qWait(300);
        QCOMPARE(ok.count() + failed.count(), 1);
        QCOMPARE(failed.count(), refusedBase ? 1 : 0);
        if (!refusedBase)
            QVERIFY(login.getData().contains(QLatin1String("levels")));
    }

    // updatelevel against a real database: points from the word scores, the
    // local row saved before the upload, the fields of the table in order.
    void updatelevelSumsTheWordScores()
    {
        // Declared before the database service, so it is destroyed after it.
        TestSupport::TestStorage storage;
        storage.installDatabase();
        SqLiteService db;
        UserObj u = awkwardUser();
        db.createUser(u);
        std::unique_ptr<langObje> learn(db.getLangByID(7));
        std::unique_ptr<langObje> main(db.getLangByID(1));
        // Set up before levelExecute(), which reports by signal when the level rows are there.
        QSignalSpy rows(&db, &SqLiteService::onComplate);
        db.levelExecute(u, *learn);
        QVERIFY(rows.wait(5000));

        // The word key is the main language code, the learning language code and the level number
        // joined together; the words must carry the same key that updatelevel uses for the level.
        const QString key = main->sortlang() + learn->sortlang() + QStringLiteral("12");
        QList<vukObject> words;
        QString digits;
        for (int i = 1; i <= 40; ++i) {
            vukObject w;
            w.userid = u.id;
            w.wordlevel = key;
            w.wordID = i;
            // Odd ids score 1 and even ids 2, so 40 words give 20 * 1 + 20 * 2 = 60 points and the
            // text "1212...".
            w.successpoint = i % 2 ? 1 : 2;
            words << w;
            digits += QString::number(w.successpoint);
        }
        db.insertVukObject(words);

        std::unique_ptr<LevelObj> level(db.getLevelbyId(u.id, 7, 12));
        QVERIFY(level);
        level->setLevelpoint(5); // set by the caller just before: replaced
        level->setWordstatics(QStringLiteral("0000"));
        level->setIsdownloaded(1);
        level->setKonus(40);
        level->setOku(12);
        level->setDinle(7);
        level->setYaz(3);
        level->setKesfet(2);
        level->setVideo(1);
        level->setLastpart(9);
        ViewData data;
        data.setUser(u);
        // A copy, since learn stays owned by the unique_ptr above.
        data.setLearnl(learn->clone());
        data.setLessonNo(12);

        Login login;
        QVERIFY(run(login, [&](Login& l) { l.updatelevel(*level, data); }));
        // The caller's record is updated in place: 5 has become 60.
        QCOMPARE(level->levelpoint(), 60);
        QCOMPARE(level->wordstatics(), digits); // the record takes the score text with the points
        std::unique_ptr<LevelObj> stored(db.getLevelbyId(u.id, 7, 12));
        QCOMPARE(stored->levelpoint(), 60);
        QCOMPARE(stored->wordstatics(), digits);
        QCOMPARE(stored->konus(), 40);

        const auto r = server->lastRequest(QStringLiteral("updatelevel"));
        QVERIFY(r);
        // Order matters as well as content; the points and score text come from the words, the
        // activity counts from the record.
        const Fields expected{{"customer_id", "42"}, {"is_open", "1"},  {"is_active", "0"},   {"is_complate", "0"},
                              {"is_learned", "1"},   {"lang_id", "7"},  {"lastpart", "9"},    {"levelpoint", "60"},
                              {"level_id", "12"},    {"wordlevel", key}, {"wordstatics", digits}, {"video", "1"},
                              {"konus", "40"},       {"oku", "12"},     {"dinle", "7"},       {"yaz", "3"},
                              {"kesfet", "2"}};
        QCOMPARE(r->fields, expected);
        QCOMPARE(digits.size(), 40);
        QCOMPARE(server->level(42, 7, 12).value(QStringLiteral("levelpoint")).toInt(), 60);

        // The assessment raises a score: the next upload follows it.
        WordObj w;
        w.userid = u.id;
        w.wordlevel = key;
        // Word 1 goes from 1 to 2, which makes 61 points and turns the first digit into 2.
        w.wordID = 1;
        w.successpoint = 2;
        db.updatewords(w);
        Login again;
        QVERIFY(run(again, [&](Login& l) { l.updatelevel(*level, data); }));
        QCOMPARE(level->levelpoint(), 61);
        QCOMPARE(server->lastRequest(QStringLiteral("updatelevel"))->value(QStringLiteral("wordstatics")),
                 QStringLiteral("2") + digits.mid(1));

        // The level is fetched again (its words removed): the next upload sends
        // the points with the score text they came from, not an older copy.
        std::unique_ptr<LevelObj> reread(db.getLevel(*level));
        // All 40 words go, so the upload now has to rely on the points and text held in the level
        // record.
        QCOMPARE(db.removeDBVariables(*reread), 40);
        Login third;
        QVERIFY(run(third, [&](Login& l) { l.updatelevel(*reread, data); }));
        const auto last = server->lastRequest(QStringLiteral("updatelevel"));
        QCOMPARE(last->value(QStringLiteral("levelpoint")), QStringLiteral("61"));
        QCOMPARE(last->value(QStringLiteral("wordstatics")), QStringLiteral("2") + digits.mid(1));
    }

    // A local save that fails sends nothing and reports "error"; no upload
    // goes out with an empty word key.
    void updatelevelWithAFailedLocalSave_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("main language unknown") << "mainlang";
        QTest::newRow("database locked") << "locked";
    }
    void updatelevelWithAFailedLocalSave()
    {
        QFETCH(QString, fault);
        TestSupport::TestStorage storage;
        const QString path = storage.installDatabase();
        SqLiteService db;
        UserObj u = awkwardUser();
        db.createUser(u);
        std::unique_ptr<langObje> learn(db.getLangByID(7));
        QSignalSpy rows(&db, &SqLiteService::onComplate);
        db.levelExecute(u, *learn);
        QVERIFY(rows.wait(5000));
        std::unique_ptr<LevelObj> level(db.getLevelbyId(u.id, 7, 5));
        // A change that must not reach the database; the last check looks for it.
        level->setKesfet(20);
        ViewData data;
        data.setUser(u);
        // Language 77 is the unknown one of this row; without its code the word key cannot be
        // formed.
        if (fault == QLatin1String("mainlang"))
            data.editUser([](UserObj& u) { u.mainlang = 77; });
        data.setLearnl(learn->clone());
        data.setLessonNo(5);

        // Another process holding the file.
        std::unique_ptr<QSqlDatabase> holder;
        if (fault == QLatin1String("locked")) {
            // A named connection of its own, so that it holds the lock against the service's
            // connection.
            holder = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder")));
            holder->setDatabaseName(path);
            QVERIFY(holder->open());
            // An exclusive transaction keeps other connections from writing until the ROLLBACK
            // below.
            QVERIFY(QSqlQuery(*holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        }
        const int before = server->requestCount(QStringLiteral("updatelevel"));
        Login login;
        QSignalSpy ok(&login, &Login::success);
        QVERIFY(!run(login, [&](Login& l) { l.updatelevel(*level, data); }));
        // Separates a failed save from a time-out or a network error, for which run() also gives
        // false.
        QVERIFY(login.localSaveFailed());
        QCOMPARE(ok.count(), 0);
        QTest::qWait(100);
        QCOMPARE(server->requestCount(QStringLiteral("updatelevel")), before);
        // The lock must go before the row is read again. The connection object is closed and
        // destroyed before removeDatabase(), which expects no user of the name to remain.
        if (holder) {
            QSqlQuery(*holder).exec(QStringLiteral("ROLLBACK"));
            holder->close();
            holder.reset();
            QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        }
        std::unique_ptr<LevelObj> stored(db.getLevelbyId(u.id, 7, 5));
        // Still the value from before, not the 20 set above.
        QCOMPARE(stored->kesfet(), 0);
    }

    // A level whose words are not built yet keeps its own points and scores,
    // locally and on the server, instead of sending 0 and nothing.
    void updatelevelWithoutWordsKeepsProgress()
    {
        TestSupport::TestStorage storage;
        storage.installDatabase();
        SqLiteService db;
        UserObj u = awkwardUser();
        db.createUser(u);
        std::unique_ptr<langObje> learn(db.getLangByID(7));
        QSignalSpy rows(&db, &SqLiteService::onComplate);
        db.levelExecute(u, *learn);
        QVERIFY(rows.wait(5000));

        std::unique_ptr<LevelObj> level(db.getLevelbyId(u.id, 7, 13));
        // Twenty times "21" adds up to 20 * 3 = 60, the same as the points set below.
        const QString statics = QStringLiteral("2121212121212121212121212121212121212121");
        level->setLevelpoint(60);
        level->setWordstatics(statics);
        ViewData data;
        data.setUser(u);
        data.setLearnl(learn->clone());
        data.setLessonNo(13);

        Login login;
        // No words were inserted for level 13, so a plain sum over them would give 0.
        QVERIFY(run(login, [&](Login& l) { l.updatelevel(*level, data); }));
        QCOMPARE(level->levelpoint(), 60);
        QCOMPARE(level->wordstatics(), statics);
        const auto r = server->lastRequest(QStringLiteral("updatelevel"));
        QCOMPARE(r->value(QStringLiteral("levelpoint")), QStringLiteral("60"));
        QCOMPARE(r->value(QStringLiteral("wordstatics")), statics);
        QVERIFY(r->value(QStringLiteral("wordlevel")).endsWith(QLatin1String("13")));
        std::unique_ptr<LevelObj> stored(db.getLevelbyId(u.id, 7, 13));
        QCOMPARE(stored->levelpoint(), 60);
        QCOMPARE(stored->wordstatics(), statics);
        QCOMPARE(server->level(42, 7, 13).value(QStringLiteral("wordstatics")).toString(), statics);
    }

    // A failed upload leaves the level saved locally with its new points.
    void updatelevelSavesBeforeAFailedUpload()
    {
        TestSupport::TestStorage storage;
        storage.installDatabase();
        SqLiteService db;
        UserObj u = awkwardUser();
        db.createUser(u);
        std::unique_ptr<langObje> learn(db.getLangByID(7));
        std::unique_ptr<langObje> main(db.getLangByID(1));
        QSignalSpy rows(&db, &SqLiteService::onComplate);
        db.levelExecute(u, *learn);
        QVERIFY(rows.wait(5000));
        QList<vukObject> words;
        for (int i = 1; i <= 40; ++i) {
            vukObject w;
            w.userid = u.id;
            w.wordlevel = main->sortlang() + learn->sortlang() + QStringLiteral("2");
            w.wordID = i;
            // 40 words at 2 points each give the 80 expected at the end.
            w.successpoint = 2;
            words << w;
        }
        db.insertVukObject(words);
        std::unique_ptr<LevelObj> level(db.getLevelbyId(u.id, 7, 2));
        ViewData data;
        data.setUser(u);
        data.setLearnl(learn->clone());
        data.setLessonNo(2);

        // Breaks the upload; the local save has to be finished by then.
        server->setFault(StandInServer::Fault::Drop);
        Login login;
        QVERIFY(!run(login, [&](Login& l) { l.updatelevel(*level, data); }));
        std::unique_ptr<LevelObj> stored(db.getLevelbyId(u.id, 7, 2));
        // 80 in the row shows that the save came before the upload and was not undone by its
        // failure.
        QCOMPARE(stored->levelpoint(), 80);
    }

    // The database layer reports every learner update through the client.
    void balanceReporterSendsBakiyeguncelle()
    {
        TestSupport::TestStorage storage;
        storage.installDatabase();
        SqLiteService db;
        QObject app;
        // Connected before the changes below, since it reports updates as they happen.
        general::uploadBalances(db.connection(), &app);
        UserObj u = awkwardUser();
        db.createUser(u);
        // Differs from the 345 and 67 the user was created with, so the fields show that the
        // updated values were sent.
        u.langcoin = 999;
        u.puan = 3;
        db.updateUser(u);
        QTRY_COMPARE(server->requestCount(QStringLiteral("bakiyeguncelle")), 1);
        QCOMPARE(server->lastRequest()->fields, (Fields{{"userid", "42"}, {"bakiye", "999"}, {"puan", "3"}}));
    }

    void droppedClientStaysSilent()
    {
        server->setFault(StandInServer::Fault::Stall);
        // Outside the inner block, because the lambdas refer to it and would also catch events
        // sent while the client is destroyed.
        int events = 0;
        {
            Login login;
            connect(&login, &Login::success, this, [&] { ++events; });
            connect(&login, &Login::error, this, [&] { ++events; });
            login.getClasses(seededUser);
            // Gives the request time to go out, so the client is destroyed with a reply still
            // pending.
            QTest::qWait(100);
        }
        QTest::qWait(200);
        QCOMPARE(events, 0);
    }
};

DORV_TEST_MAIN(tst_Login)
#include "tst_Login.moc"
