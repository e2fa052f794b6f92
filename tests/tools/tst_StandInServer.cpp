#include "TestSupport.h"

#include "StandInServer.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

using Form = QList<QPair<QString, QString>>;

// The network manager is a member shared by the tests. It is built with the test object, which
// DORV_TEST_MAIN creates after QGuiApplication, so the application that Qt networking needs
// already exists.
class tst_StandInServer : public QObject
{
    Q_OBJECT

    QNetworkAccessManager nam;

    // Posts a form the way the client does and returns the parsed reply.
    QJsonObject post(StandInServer& s, const QString& command, const Form& form, bool corporate = false)
    {
        // Names and values are encoded one by one before being joined, so separators inside the
        // data cannot be mistaken for real ones: "p+&=ş" travels as "p%2B%26%3D%C5%9F".
        QByteArray body;
        for (const auto& f : form) {
            if (!body.isEmpty())
                body += '&';
            body += QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
        }
        QNetworkRequest req(QUrl((corporate ? s.corporateBase() : s.consumerBase()) + command));
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        // The transfer timeout is shorter than the wait below, so a stalled request is aborted and
        // emits finished while the spy is still waiting.
        req.setTransferTimeout(3000);
        QNetworkReply* reply = nam.post(req, body);
        // Connecting after post() is early enough, because finished is emitted from the event
        // loop, and that runs only inside wait().
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(5000);
        const QByteArray answer = reply->readAll();
        reply->deleteLater();
        // A reply that is empty or not a JSON object gives an empty object. Its missing keys then
        // read as false, 0 or an empty string in the callers' checks.
        return QJsonDocument::fromJson(answer).object();
    }

    // Many commands wrap their answer in a "data" object. When it is missing, the result is an
    // empty object.
    static QJsonObject data(const QJsonObject& o) { return o.value(QStringLiteral("data")).toObject(); }

private slots:
    // Covers one account from registration to sign-in. The address and password contain "+", "&"
    // and non-ASCII letters, so a slip in encoding or decoding shows up as a failed comparison or
    // a refused sign-in.
    void registerThenSignIn()
    {
        StandInServer s;
        QVERIFY(s.listen());
        const QString email = QStringLiteral("ay+se&x@örnek.com");
        const QString pass = QStringLiteral("p+&=ş");
        QJsonObject r = post(s, "register", {{"email", email}, {"password", pass}, {"os", "Android"},
                                             {"device", "Acme"}, {"dil", "7"}, {"mainlang", "1"}});
        QCOMPARE(r.value("status").toBool(), true);
        const int userId = r.value("userid").toInt();
        QVERIFY(userId > 0);
        QVERIFY(r.value("usercode").isDouble()); // codes are JSON numbers
        // Read as a 64-bit integer, since toInt() falls back to its default for a number outside
        // the range of int.
        const qint64 code = r.value("usercode").toInteger();
        QVERIFY(code > 0);
        QVERIFY(r.value("classid").toInt() > 0);

        // The same address again is refused.
        r = post(s, "register", {{"email", email}, {"password", "other"}, {"os", ""}, {"device", ""}, {"dil", "7"},
                                 {"mainlang", "1"}});
        // The second attempt uses another password, so the refusal depends on the address alone.
        QCOMPARE(r.value("status").toBool(), false);
        QCOMPARE(r.value("message").toInt(), 1);

        // Sign-in on either route style, with the password checked.
        for (bool corporate : {false, true}) {
            // First the consumer base, then the corporate one; both must give the same customer
            // and class.
            r = post(s, "login2", {{"email", email}, {"password", pass}}, corporate);
            QCOMPARE(data(r).value("status").toBool(), true);
            const QJsonObject customer = data(r).value("customer").toObject();
            QCOMPARE(customer.value("OgrenciID").toInt(), userId);
            QCOMPARE(customer.value("Email").toString(), email);
            // Comparing QJsonValues checks the type along with the value: the same digits sent as
            // a string would not be equal.
            QCOMPARE(customer.value("TCKimlikNo"), QJsonValue(code));
            QCOMPARE(customer.value("mainlang").toInt(), 1);
            QCOMPARE(data(r).value("totalclass").toInt(), 1);
            // Registration itself made the class: its language is the "dil" of 7 sent above, just
            // as mainlang comes from the 1.
            QCOMPARE(data(r).value("classes").toArray().at(0).toObject().value("ogrenimDili").toInt(), 7);
        }
        // The two registrations are requests 0 and 1, so the sign-ins are 2 (consumer, "route")
        // and 3 (corporate, "path"). Another post added before this point would shift the indices.
        QCOMPARE(s.requests().at(2).style, QStringLiteral("route"));
        QCOMPARE(s.requests().at(3).style, QStringLiteral("path"));
    }

    void signInRefusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("message");
        QTest::newRow("no e-mail") << "" << "secret1" << 1;
        QTest::newRow("no password") << "known@x.com" << "" << 2;
        QTest::newRow("wrong password") << "known@x.com" << "secret2" << 3;
        QTest::newRow("unknown e-mail") << "unknown@x.com" << "secret1" << 4;
    }
    // Runs once per row with a new server, which holds just the one known account.
    void signInRefusals()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(int, message);
        StandInServer s;
        QVERIFY(s.listen());
        StandInAccount a;
        a.email = QStringLiteral("known@x.com");
        a.password = QStringLiteral("secret1");
        s.addAccount(a);
        const QJsonObject r = post(s, "login2", {{"email", email}, {"password", password}});
        QCOMPARE(data(r).value("status").toBool(), false);
        QCOMPARE(data(r).value("message").toInt(), message);
    }

    // Passwords are kept as salted hashes, never in clear.
    void passwordsAreHashedWithSalt()
    {
        // No listen() here: accounts are added and the table is read directly, without any
        // request.
        StandInServer s;
        StandInAccount a;
        a.password = QStringLiteral("same-pass");
        a.email = QStringLiteral("one@x.com");
        const int one = s.addAccount(a);
        a.email = QStringLiteral("two@x.com");
        const int two = s.addAccount(a);
        QSqlQuery q(s.db());
        QVERIFY(q.exec(QStringLiteral("SELECT salt, passhash FROM accounts ORDER BY id")));
        QStringList hashes;
        QList<QByteArray> salts;
        while (q.next()) {
            salts << q.value(0).toByteArray();
            hashes << q.value(1).toString();
        }
        QCOMPARE(hashes.size(), 2);
        QVERIFY(!hashes.at(0).contains(QLatin1String("same-pass")));
        // Both accounts have the same password. Only differing salts make the two hashes differ,
        // so equal passwords cannot be told from the table.
        QVERIFY(salts.at(0) != salts.at(1));
        QVERIFY(hashes.at(0) != hashes.at(1));
        QVERIFY(s.checkPassword(one, QStringLiteral("same-pass")));
        QVERIFY(s.checkPassword(two, QStringLiteral("same-pass")));
        // The other password differs in the case of one letter, so the check has to be exact.
        QVERIFY(!s.checkPassword(one, QStringLiteral("Same-pass")));
        // rows() must leave the hash out of what it returns, although the column exists in the
        // table, as the query above shows.
        QVERIFY(!s.rows(QStringLiteral("accounts")).first().contains(QStringLiteral("passhash")));
    }

    void socialAccounts()
    {
        StandInServer s;
        QVERIFY(s.listen());
        // The same form is sent three times. The answer changes only through what the server has
        // stored in between: "register" at first, then "login" without a class, then "login" with
        // one.
        const Form form{{"usercode", "fb-778"}, {"email", "f@x.com"}, {"usertype", "fb"}, {"name", "Ayşe Yılmaz"},
                        {"os", "iOS 17"}, {"device", "Apple"}};
        QJsonObject r = post(s, "checksocial", form);
        QCOMPARE(r.value("action").toString(), QStringLiteral("register"));
        const int id = r.value("userid").toInt();
        QVERIFY(id > 0);
        QVERIFY(r.value("usercode").isDouble()); // the account's code, not the provider's id

        // Known from now on, first without a class, then with one.
        r = post(s, "checksocial", form);
        QCOMPARE(r.value("action").toString(), QStringLiteral("login"));
        QCOMPARE(data(r).value("customer").toObject().value("OgrenciID").toInt(), id);
        // The single "name" field comes back in two parts: "Ayşe Yılmaz" gives "Ayşe" as Adi and
        // "Yılmaz" as Soyadi.
        QCOMPARE(data(r).value("customer").toObject().value("Adi").toString(), QStringLiteral("Ayşe"));
        QCOMPARE(data(r).value("customer").toObject().value("Soyadi").toString(), QStringLiteral("Yılmaz"));
        // Unlike "register", a social registration makes no class; the count stays 0 until
        // updateuserclass is sent.
        QCOMPARE(data(r).value("totalclass").toInt(), 0);

        // The two languages end up in different places: mainlang 2 on the customer, learninglang 5
        // on the class as ogrenimDili.
        r = post(s, "updateuserclass", {{"userid", QString::number(id)}, {"mainlang", "2"}, {"learninglang", "5"}});
        const int classId = data(r).value("class_id").toInt();
        QVERIFY(classId > 0);
        r = post(s, "checksocial", form);
        QCOMPARE(data(r).value("totalclass").toInt(), 1);
        QCOMPARE(data(r).value("customer").toObject().value("mainlang").toInt(), 2);
        const QJsonObject cls = data(r).value("classes").toArray().at(0).toObject();
        QCOMPARE(cls.value("SinifID").toInt(), classId);
        QCOMPARE(cls.value("ogrenimDili").toInt(), 5);

        // The same provider id of the other provider is another account.
        Form google = form;
        // Index 2 is the "usertype" pair, so the order of the form above matters. The usercode and
        // the e-mail stay the same, and the changed provider alone must lead to a new account.
        google[2].second = QStringLiteral("gg");
        QCOMPARE(post(s, "checksocial", google).value("action").toString(), QStringLiteral("register"));
    }

    // One class per learning language.
    void classesOnePerLanguage()
    {
        StandInServer s;
        QVERIFY(s.listen());
        StandInAccount a;
        a.email = QStringLiteral("c@x.com");
        const int id = s.addAccount(a);
        const int first = data(post(s, "addnewdemolang", {{"user_id", QString::number(id)},
                                                          {"learning_language_id", "3"}}))
                              .value("class_id")
                              .toInt();
        // The same language again must return the class already there rather than fail or add one.
        // Language 4 below then gives a new class, so three calls leave two classes.
        const int again = data(post(s, "addnewdemolang", {{"user_id", QString::number(id)},
                                                          {"learning_language_id", "3"}}))
                              .value("class_id")
                              .toInt();
        const int other = data(post(s, "addnewdemolang", {{"user_id", QString::number(id)},
                                                          {"learning_language_id", "4"}}))
                              .value("class_id")
                              .toInt();
        QVERIFY(first > 0);
        QCOMPARE(again, first);
        QVERIFY(other != first);
        const QJsonObject r = data(post(s, "getclasses", {{"user_id", QString::number(id)}}));
        QCOMPARE(r.value("totalclass").toInt(), 2);
        QCOMPARE(r.value("classes").toArray().size(), 2);
    }

    // updatelevel stores the progress that getuserlevels and getlevel then give back.
    void levelProgressRoundTrip()
    {
        StandInServer s;
        QVERIFY(s.listen());
        StandInAccount a;
        a.email = QStringLiteral("l@x.com");
        a.puan = 12;
        a.langcoin = 240;
        a.classLangs = {7};
        const int id = s.addAccount(a);
        const QString uid = QString::number(id);
        const QString statics = QStringLiteral("1212121212121212121212121212121212121212");
        // Level 3 is stored before level 1 on purpose of the later checks: index 0 holding level 1
        // shows that the reply is sorted by level and not by the order of storing.
        for (const QString& level : {QStringLiteral("3"), QStringLiteral("1")}) {
            const QJsonObject r = post(s, "updatelevel",
                                       {{"customer_id", uid}, {"is_open", "1"}, {"is_active", "1"},
                                        {"is_complate", "0"}, {"is_learned", "1"}, {"lang_id", "7"},
                                        {"lastpart", "4"}, {"levelpoint", "60"}, {"level_id", level},
                                        {"wordlevel", "trde" + level}, {"wordstatics", statics}, {"video", "1"},
                                        {"konus", "40"}, {"oku", "12"}, {"dinle", "40"}, {"yaz", "3"},
                                        {"kesfet", "2"}});
            QCOMPARE(data(r).value("status").toBool(), true);
        }
        QJsonObject r = post(s, "getuserlevels", {{"userid", uid}, {"langid", "7"}});
        QCOMPARE(r.value("status").toBool(), true);
        const QJsonArray levels = data(r).value("levels").toArray();
        QCOMPARE(levels.size(), 2);
        // The fields were sent as form text but are read here as numbers. toInt() gives 0 for a
        // JSON string, so a value such as "60" returned as text would fail.
        const QJsonObject l = levels.at(0).toObject();
        QCOMPARE(l.value("level_id").toInt(), 1);
        QCOMPARE(l.value("customer_id").toInt(), id);
        QCOMPARE(l.value("lang_id").toInt(), 7);
        QCOMPARE(l.value("is_learned").toInt(), 1);
        QCOMPARE(l.value("levelpoint").toInt(), 60);
        QCOMPARE(l.value("wordstatics").toString(), statics);
        QCOMPARE(l.value("konus").toInt(), 40);
        QCOMPARE(l.value("oku").toInt(), 12);
        QCOMPARE(l.value("yaz").toInt(), 3);
        QCOMPARE(l.value("kesfet").toInt(), 2);
        QCOMPARE(l.value("lastpart").toInt(), 4);
        // These keys need only be present. Their values are not compared; the two dates, for one,
        // are not known to the test beforehand.
        for (const char* k : {"is_open", "is_active", "is_complate", "video", "dinle", "date_added", "date_updated"})
            QVERIFY2(l.contains(QLatin1String(k)), k);
        const QJsonObject user = data(r).value("user").toObject();
        // The user part comes from the account, not from the levels: 12 and 240 are the values set
        // before addAccount.
        QCOMPARE(user.value("customer_id").toInt(), id);
        QCOMPARE(user.value("puan").toInt(), 12);
        QCOMPARE(user.value("langcoin").toInt(), 240);
        QCOMPARE(user.value("email").toString(), QStringLiteral("l@x.com"));
        QVERIFY(user.contains("username"));

        // Open levels of the class, in level order.
        const int classId = s.addClass(id, 7);
        // getlevel is asked by class rather than by language, hence the id from addClass. Both
        // levels were stored with is_open 1, so the reply lists 1 and 3, as numbers.
        r = post(s, "getlevel", {{"class_id", QString::number(classId)}, {"user_id", uid}});
        QCOMPARE(r.value("data").toArray(), (QJsonArray{1, 3}));

        // An unknown account: status false.
        r = post(s, "getuserlevels", {{"userid", "99999"}, {"langid", "7"}});
        QCOMPARE(r.value("status").toBool(), false);

        // Balance.
        post(s, "bakiyeguncelle", {{"userid", uid}, {"bakiye", "280"}, {"puan", "99"}});
        // The balance is sent as "bakiye" and comes back as "langcoin"; puan keeps its name. Both
        // replace the old values, 240 by 280 and 12 by 99, rather than being added to them.
        r = post(s, "getuserlevels", {{"userid", uid}, {"langid", "7"}});
        QCOMPARE(data(r).value("user").toObject().value("langcoin").toInt(), 280);
        QCOMPARE(data(r).value("user").toObject().value("puan").toInt(), 99);
    }

    // Goes through lesson contents, messages, reports, the sts result and password commands with
    // one account. The steps build on each other, so the order matters where a state is checked
    // before and after a change.
    void contentsAndMessages()
    {
        StandInServer s;
        QVERIFY(s.listen());
        StandInAccount a;
        a.email = QStringLiteral("m@x.com");
        a.password = QStringLiteral("old1");
        const int id = s.addAccount(a);
        // Two items share level and languages and differ in type, so getcontent must return both
        // while getlessoncontents with tur "v" must pick the video.
        s.addContent({{"content_type", "v"}, {"name", "Ders 5"}, {"url", "http://127.0.0.1/5.mp4"}, {"level", 5},
                      {"main_language_id", 1}, {"learning_language_id", 7}});
        s.addContent({{"content_type", "h"}, {"content", "<p>ipucu</p>"}, {"part", 2}, {"level", 5},
                      {"main_language_id", 1}, {"learning_language_id", 7}});
        QJsonObject r = post(s, "getcontent", {{"main_language_id", "1"}, {"learning_language_id", "7"},
                                               {"level", "5"}, {"device", "Acme"}});
        QCOMPARE(r.value("result").toBool(), true);
        const QJsonArray list = r.value("data").toArray();
        QCOMPARE(list.size(), 2);
        // Every key must be there even if the item was added without it: the "v" item has no
        // content or part, and the "h" item no name or url. The check thus holds whichever comes
        // first.
        for (const char* k : {"content_id", "content_type", "content", "name", "url", "part", "level",
                              "main_language_id", "learning_language_id", "date_added", "date_modified"})
            QVERIFY2(list.at(0).toObject().contains(QLatin1String(k)), k);

        r = post(s, "getlessoncontents", {{"learning_language_id", "7"}, {"main_language_id", "1"},
                                          {"level_id", "5"}, {"tur", "v"}});
        QCOMPARE(data(r).value("status").toBool(), true);
        // This command names fields differently from getcontent: content_type becomes "type" and
        // level becomes "level_id".
        const QJsonObject video = data(r).value("contents").toArray().at(0).toObject();
        QCOMPARE(video.value("url").toString(), QStringLiteral("http://127.0.0.1/5.mp4"));
        QCOMPARE(video.value("type").toString(), QStringLiteral("v"));
        QCOMPARE(video.value("level_id").toInt(), 5);
        // Nothing was added for level 6, and that is reported as status false rather than as
        // success with an empty list.
        r = post(s, "getlessoncontents", {{"learning_language_id", "7"}, {"main_language_id", "1"},
                                          {"level_id", "6"}, {"tur", "v"}});
        QCOMPARE(data(r).value("status").toBool(), false);

        const QString uid = QString::number(id);
        QCOMPARE(data(post(s, "writeus", {{"userid", uid}, {"langid", "7"}, {"message", "Merhaba & +"}}))
                     .value("status").toBool(), true);
        QCOMPARE(s.rows("messages").first().value("message").toString(), QStringLiteral("Merhaba & +"));
        // The blank at the end of the message is part of the data; the comparison below fails if
        // the server trims it.
        post(s, "report", {{"message", "Ses Uyumsuz "}, {"learninglang", "7"}, {"level", "5"}, {"userid", uid},
                           {"sira", "40"}});
        QCOMPARE(s.rows("reports").first().value("sira").toInt(), 40);
        QCOMPARE(s.rows("reports").first().value("message").toString(), QStringLiteral("Ses Uyumsuz "));

        // Asked before and after addstsresult, so the change from false to true comes from the
        // stored result.
        QCOMPARE(data(post(s, "getstsresult", {{"userid", uid}, {"langid", "7"}})).value("status").toBool(), false);
        post(s, "addstsresult", {{"userid", uid}, {"langid", "7"}, {"part", "9"}});
        QCOMPARE(data(post(s, "getstsresult", {{"userid", uid}, {"langid", "7"}})).value("status").toBool(), true);

        QCOMPARE(data(post(s, "changepassword", {{"userid", uid}, {"newpass", "new2"}})).value("status").toBool(), true);
        // Both directions are needed: accepting the new password alone would not show that the old
        // one has stopped working.
        QVERIFY(s.checkPassword(id, QStringLiteral("new2")));
        QVERIFY(!s.checkPassword(id, QStringLiteral("old1")));
        QCOMPARE(data(post(s, "forget", {{"email", "m@x.com"}})).value("status").toBool(), true);
        // The numbers belong to this command. Here an unknown address is 1 and an empty one 2,
        // while login2 uses 4 and 1 for the same cases.
        QCOMPARE(data(post(s, "forget", {{"email", "nobody@x.com"}})).value("message").toInt(), 1);
        QCOMPARE(data(post(s, "forget", {{"email", ""}})).value("message").toInt(), 2);
    }

    // The log holds each request's command and fields, decoded, in order.
    void requestLogKeepsOrder()
    {
        StandInServer s;
        QVERIFY(s.listen());
        post(s, "login2", {{"email", "a+b@x.com"}, {"password", "x&y=z"}});
        post(s, "getclasses", {{"user_id", "3"}}, true);
        // The second request went to the corporate base, yet its entry looks the same: the log
        // text holds command and fields but no route style.
        QCOMPARE(s.requestLog(), (QStringList{QStringLiteral("login2 email=a+b@x.com&password=x&y=z"),
                                             QStringLiteral("getclasses user_id=3")}));
        QCOMPARE(s.requestCount(QStringLiteral("login2")), 1);
        // In the log line "x&y=z" cannot be told from further fields, since values stand there
        // decoded. lastRequest keeps the fields apart and gives the value whole.
        QCOMPARE(s.lastRequest(QStringLiteral("login2"))->value(QStringLiteral("password")), QStringLiteral("x&y=z"));
        QVERIFY(!s.lastRequest(QStringLiteral("forget")));
    }

    // A form decoder reads a bare "+" as a blank: so must the stand-in.
    void formDecoding()
    {
        // Splitting must come before decoding. "1+2" becomes "1 2" and "%2B" becomes "+", while
        // "%26%3D" turns into "&=" without starting a new field. "c=" and the bare "d" both give
        // an empty value, and the order of the fields is kept.
        const auto f = StandInServer::parseForm("a=1+2&b=%2B&c=&d&e=%26%3D");
        QCOMPARE(f, (QList<QPair<QString, QString>>{{"a", "1 2"}, {"b", "+"}, {"c", ""}, {"d", ""}, {"e", "&="}}));
    }

    void stateSurvivesARestart()
    {
        // The directory is declared first and so outlives both servers; the id stands outside the
        // inner block because the second server is asked about it.
        QTemporaryDir dir;
        int id = 0;
        {
            // The block ends the first server before the second opens the same folder. What the
            // second one finds must therefore come from disk, not from a live object.
            StandInServer s(dir.path());
            StandInAccount a;
            a.email = QStringLiteral("keep@x.com");
            a.password = QStringLiteral("pw12");
            id = s.addAccount(a);
            s.setLevel(id, 7, 2, {{"levelpoint", 33}});
        }
        StandInServer s(dir.path());
        QVERIFY(s.checkPassword(id, QStringLiteral("pw12")));
        QCOMPARE(s.level(id, 7, 2).value(QStringLiteral("levelpoint")).toInt(), 33);
    }

    // Faults apply to one command or to all; a set command fault wins.
    void faultSwitches()
    {
        // Faults are read through faultFor() alone, so the server need not listen.
        StandInServer s;
        s.setFault(StandInServer::Fault::NotJson);
        // None set for a command is a setting of its own and not the lack of one: "forget" stays
        // without a fault although NotJson applies to all other commands.
        s.setFault(StandInServer::Fault::None, QStringLiteral("forget"));
        QCOMPARE(s.faultFor(QStringLiteral("login2")), StandInServer::Fault::NotJson);
        QCOMPARE(s.faultFor(QStringLiteral("forget")), StandInServer::Fault::None);
        s.clearFaults();
        QCOMPARE(s.faultFor(QStringLiteral("login2")), StandInServer::Fault::None);
    }
};

// The class is declared in a source file with Q_OBJECT, so its generated .moc must be included
// after the class definition.
DORV_TEST_MAIN(tst_StandInServer)
#include "tst_StandInServer.moc"
