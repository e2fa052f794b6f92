#include "OnboardingFixture.h"

#include "StandInServer.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/PopUpUtils.h"
#include "platform/AppEvents.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/ResourceManager.h"
#include "platform/Timers.h"
#include "views/uyelik.h"
#include "vuk/ViewData.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace TestSupport;

namespace {
// Stands in for the app's event sink and keeps what it is given, so a test can count events and
// look at their parameters afterwards.
struct EventLog : AppEvents
{
    // The tuple holds name, value and parameters in that order; count() and the structured binding
    // in the first test both rely on it.
    QList<std::tuple<QString, QVariant, QVariantMap>> events;
    void logEvent(const QString& name, const QVariant& value, const QVariantMap& params) override
    {
        events.append({name, value, params});
    }
    int count(const QString& name) const
    {
        return int(std::count_if(events.begin(), events.end(), [&](const auto& e) { return std::get<0>(e) == name; }));
    }
};

// Reads the test's copy of the database on a connection of its own.
struct Db
{
    // The connection name is fixed, and Qt replaces an existing connection when the same name is
    // added again. Keep one Db alive at a time, as the tests here do.
    QString name = QStringLiteral("tst_onboarding_check");
    explicit Db(const QString& file)
    {
        // The local handle goes out of scope with the constructor, so no QSqlDatabase copy is left
        // to keep the connection in use when the destructor removes it by name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.open();
    }
    ~Db() { QSqlDatabase::removeDatabase(name); }
    // Gives the first column of the first row. A query that fails or finds no row gives an invalid
    // QVariant, which toInt() reads as 0 and isNull() reports as true.
    QVariant one(const QString& sql, const QVariantList& args = {}) const
    {
        QSqlQuery q(QSqlDatabase::database(name));
        q.prepare(sql);
        // Values are bound by position, so args must follow the order of the question marks in the
        // SQL.
        for (const QVariant& a : args)
            q.addBindValue(a);
        if (!q.exec() || !q.next())
            return {};
        return q.value(0);
    }
};

// Builds a learner with no languages set; tests that skip the tiles fill in mainlang and
// learninglang themselves. The code follows the id: id 31 gives "C-31".
UserObj socialLearner(int id, const QString& type)
{
    UserObj u;
    u.id = id;
    u.usertype = type;
    u.user = QStringLiteral("Ada Lovelace");
    u.email = QStringLiteral("ada@example.org");
    u.usercode = QStringLiteral("C-%1").arg(id);
    u.langcoin = 200;
    return u;
}
// The navigation object the level list on screen was given.
QObject* levelListData(const OnboardingApp& a)
{
    // With another screen on top the result is nullptr, so a comparison with s.data fails there
    // instead of reading the property from the wrong item.
    QQuickItem* active = a.active();
    if (!active || active->objectName() != QLatin1String("levelList"))
        return nullptr;
    return active->property("viewData").value<QObject*>();
}
} // namespace

// Qt Test runs init() and cleanup() around every test function and again for every data row, so no
// row sees the database, requests or events of the one before it.
class tst_onboarding : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDevice> device;
    // A plain member that lives as long as the test object, unlike the three pointers around it.
    // That is why init() has to empty it.
    EventLog events;
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<StandInServer> server;

private slots:
    void init()
    {
        // A process-wide setting; cleanup() puts it back to 1.0.
        Timers::setScale(0.05);
        device = std::make_unique<TestDevice>();
        events.events.clear();
        // AppEvents gets a bare pointer to the member, so cleanup() sets the instance back to
        // nullptr before the test object can go away.
        AppEvents::setInstance(&events);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        storage = std::make_unique<TestStorage>();
        storage->installDatabase();
        storage->makeContentTree();
        server = std::make_unique<StandInServer>();
        // A QVERIFY that fails inside init() keeps the test function from running, so no test
        // starts without a listening server.
        QVERIFY(server->listen());
        useStandIn(*server);
    }
    void cleanup()
    {
        // Teardown runs roughly in the reverse order of init(): the server goes before the
        // storage, and the device after both.
        server.reset();
        storage.reset();
        AppSettings::clearOverrides();
        device.reset();
        AppEvents::setInstance(nullptr);
        // The default becomes the C locale here, not the locale the process started with.
        QLocale::setDefault(QLocale::c());
        Timers::setScale(1.0);
    }

    // A social learner picks both languages; the class comes from the server,
    // the level rows are made and then overwritten with the server's progress.
    void socialLearnerCompletesOnboarding_data()
    {
        // The row count depends on the language learned: 2 gives 180 level rows and 12 gives 90.
        // Later tests expect 180 for language 1 and 90 for language 9.
        QTest::addColumn<QString>("usertype");
        QTest::addColumn<int>("learning");
        QTest::addColumn<int>("rows");
        QTest::newRow("facebook, 180 levels") << QStringLiteral("fb") << 2 << 180;
        QTest::newRow("google, 90 levels") << QStringLiteral("gg") << 12 << 90;
    }
    void socialLearnerCompletesOnboarding()
    {
        QFETCH(QString, usertype);
        QFETCH(int, learning);
        QFETCH(int, rows);
        QmlWarningGuard guard;
        StandInAccount account;
        account.usertype = usertype;
        account.socialId = QStringLiteral("S-1");
        account.email = QStringLiteral("ada@example.org");
        const int userId = server->addAccount(account);
        // Level 3 gets a value for all its members, so the checks further down can tell a written
        // row from a fresh one, whose counters are 0.
        server->setLevel(userId, learning, 3,
                         {{"is_open", 1}, {"is_complate", 1}, {"is_learned", 1}, {"lastpart", 10},
                          {"levelpoint", 55}, {"wordstatics", QString(40, QLatin1Char('1'))}, {"video", 1},
                          {"oku", 40}, {"kesfet", 40}, {"dinle", 40}, {"yaz", 40}, {"konus", 40}});
        // Level 7 is the one known level the server closes, which is why the open rows are later
        // expected to be rows - 1.
        server->setLevel(userId, learning, 7, {{"is_open", 0}, {"levelpoint", 12}, {"konus", 17}});
        // Another learner's progress and an unknown level change nothing here.
        server->setLevel(userId, learning, 999, {{"is_open", 0}, {"levelpoint", 9}});
        // A learner from before on this device.
        {
            // The earlier learner is made the active one, so the later check for a single active
            // user proves that the new sign-in took the mark over from id 4242. The block ends the
            // service before the app starts.
            SqLiteService db;
            UserObj before = socialLearner(4242, QStringLiteral("form"));
            before.isactive = 1;
            db.createUser(before);
            db.updateActiveUser(4242);
        }

        OnboardingApp s;
        QVERIFY(s.start());
        QSignalSpy pushed(s.screen->flow(), &OnboardingFlow::pushRequested);
        s.screen->flow()->setUser(socialLearner(userId, usertype));
        // While the rows are written the wait dialog shows; it is gone before the level request.
        QString waitWhileWriting = QStringLiteral("<not seen>"), waitWhileRequesting;
        // -1 can't come from a COUNT, so a state that was never reached shows up as a failure
        // rather than as an empty table.
        int rowsWhenRequested = -1;
        Db db(storage->filePath(QStringLiteral("verazodoza.va")));
        // Sender and receiver share a thread, so the lambda runs inside the signal itself. It sees
        // the dialogs and rows as they are at that very step, which a check after the wait would
        // be too late for.
        connect(s.screen->flow(), &OnboardingFlow::completionChanged, s.screen, [&] {
            if (s.screen->flow()->completion() == OnboardingFlow::LocalWritten) {
                waitWhileWriting = OnboardingApp::openMessage("bekleyin");
                screenshot(s.window(), QStringLiteral("uyelik_completing_") + usertype);
            } else if (s.screen->flow()->completion() == OnboardingFlow::LevelsRequested) {
                waitWhileRequesting = OnboardingApp::openMessage("bekleyin");
                rowsWhenRequested = db.one("SELECT COUNT(*) FROM userlevels WHERE userid = ?", {userId}).toInt();
            }
        });
        QVERIFY(s.screen->goTo(QStringLiteral("SelectMainLang")));
        QVERIFY(s.pick(QStringLiteral("SelectMainLang"), 1));
        QTRY_VERIFY(s.page(QStringLiteral("SelectLearningLang")));
        QQuickItem* list = findItem(s.page(QStringLiteral("SelectLearningLang")), QStringLiteral("lstLearningLang"));
        // The count is waited for because the list may fill after its page is there. The language
        // just chosen as main language, id 1, must not be offered again.
        QTRY_COMPARE(list->property("count").toInt(), 19);
        QVERIFY(!findItem(list, QStringLiteral("lang_1")));
        QVERIFY(s.pick(QStringLiteral("SelectLearningLang"), learning));

        QTRY_COMPARE(pushed.count(), 1);
        QCOMPARE(levelListData(s), s.data);
        // Time for a second push to show itself; without the pause the next check would only
        // repeat the one just passed.
        QTest::qWait(100);
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(s.levelListPushes, 1);
        QCOMPARE(waitWhileWriting, QStringLiteral("Gerekli Dil Dosyaları Yükleyiniyor Lütfen Bekleyiniz"));
        QCOMPARE(waitWhileRequesting, QStringLiteral("<none>"));
        QCOMPARE(rowsWhenRequested, rows);

        // The server heard the class request first, then one level request.
        QStringList commands;
        // The balance request bakiyeguncelle is left out, so the order check covers just the two
        // requests onboarding depends on.
        for (const StandInRequest& r : server->requests())
            if (r.command != QLatin1String("bakiyeguncelle"))
                commands << r.command;
        QCOMPARE(commands, (QStringList{QStringLiteral("updateuserclass"), QStringLiteral("getuserlevels")}));
        // The comparison above returns from the test on a mismatch, so both requests are known to
        // exist when lastRequest() is dereferenced here and below.
        const StandInRequest cls = *server->lastRequest(QStringLiteral("updateuserclass"));
        QCOMPARE(cls.value(QStringLiteral("userid")), QString::number(userId));
        QCOMPARE(cls.value(QStringLiteral("mainlang")), QStringLiteral("1"));
        QCOMPARE(cls.value(QStringLiteral("learninglang")), QString::number(learning));
        const StandInRequest lv = *server->lastRequest(QStringLiteral("getuserlevels"));
        QCOMPARE(lv.value(QStringLiteral("userid")), QString::number(userId));
        QCOMPARE(lv.value(QStringLiteral("langid")), QString::number(learning));
        // The class id is made by the server during the test, so it is read from its newest
        // classes row and then looked for in the learner's status column and in memory.
        const int classId = server->rows(QStringLiteral("classes")).constLast().value(QStringLiteral("id")).toInt();

        QCOMPARE(db.one("SELECT COUNT(*) FROM users WHERE isactive = 1").toInt(), 1);
        QCOMPARE(db.one("SELECT id FROM users WHERE isactive = 1").toInt(), userId);
        QCOMPARE(db.one("SELECT status FROM users WHERE id = ?", {userId}).toInt(), classId);
        QCOMPARE(db.one("SELECT usertype FROM users WHERE id = ?", {userId}).toString(), usertype);
        QCOMPARE(db.one("SELECT mainlang FROM users WHERE id = ?", {userId}).toInt(), 1);
        QCOMPARE(db.one("SELECT COUNT(*) FROM langs WHERE isactive = 1").toInt(), 1);
        QCOMPARE(db.one("SELECT id FROM langs WHERE isactive = 1").toInt(), learning);
        // The class goes into the learner's record only.
        QVERIFY(db.one("SELECT class_id FROM langs WHERE id = ?", {learning}).isNull());
        // Also guards against the unknown level 999: had it been inserted, language 2 would show
        // 181 rows instead of 180.
        QCOMPARE(db.one("SELECT COUNT(*) FROM userlevels WHERE userid = ? AND learninglangid = ?", {userId, learning}).toInt(), rows);
        // Level 7 is closed and the others stay open: 180 rows give 179, and 90 give 89.
        QCOMPARE(db.one("SELECT COUNT(*) FROM userlevels WHERE userid = ? AND isopen = 1", {userId}).toInt(), rows - 1);
        QCOMPARE(db.one("SELECT levelpoint FROM userlevels WHERE userid = ? AND levelid = 3", {userId}).toInt(), 55);
        QCOMPARE(db.one("SELECT iscomplate FROM userlevels WHERE userid = ? AND levelid = 3", {userId}).toInt(), 1);
        // The column names differ from the server's: is_learned arrives in isdownloaded, and
        // is_complate in iscomplate.
        QCOMPARE(db.one("SELECT isdownloaded FROM userlevels WHERE userid = ? AND levelid = 3", {userId}).toInt(), 1);
        QCOMPARE(db.one("SELECT konus FROM userlevels WHERE userid = ? AND levelid = 7", {userId}).toInt(), 17);
        QCOMPARE(db.one("SELECT isopen FROM userlevels WHERE userid = ? AND levelid = 7", {userId}).toInt(), 0);
        // Level 8 had no entry on the server, so its points must still be 0. An update that hit
        // more rows than its own level would show here.
        QCOMPARE(db.one("SELECT levelpoint FROM userlevels WHERE userid = ? AND levelid = 8", {userId}).toInt(), 0);

        const QString event = QStringLiteral("fb_mobile_complete_registration");
        QCOMPARE(events.count(event), 1);
        // The search can't come back empty, because the count of 1 was checked just before.
        const auto logged = std::find_if(events.events.begin(), events.events.end(),
                                         [&](const auto& e) { return std::get<0>(e) == event; });
        const auto& [name, value, params] = *logged;
        QCOMPARE(value.toInt(), 1);
        QCOMPARE(params.value(QStringLiteral("fb_registration_method")).toString(),
                 usertype == QLatin1String("fb") ? QStringLiteral("facebook") : QStringLiteral("google"));

        // The same facts once more from the navigation object in memory, since the next screen is
        // handed that object and not the database rows.
        QCOMPARE(s.data->user().id, userId);
        QCOMPARE(s.data->user().status, classId);
        QCOMPARE(s.data->user().learninglang, learning);
        QVERIFY(s.data->learnl());
        QCOMPARE(s.data->learnl()->id(), learning);
        QVERIFY(OnboardingApp::noPopups());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A class request that fails: the wait dialog shows while it runs, then the
    // learner is told and the tiles take a new choice, which goes on.
    void failedClassRequestLetsTheLearnerChooseAgain_data()
    {
        QTest::addColumn<StandInServer::Fault>("fault");
        QTest::newRow("not json") << StandInServer::Fault::NotJson;
        QTest::newRow("html error page") << StandInServer::Fault::HtmlError;
    }
    void failedClassRequestLetsTheLearnerChooseAgain()
    {
        QFETCH(StandInServer::Fault, fault);
        QmlWarningGuard guard;
        // The fault is tied to one command, so other requests still get a normal answer.
        server->setFault(fault, QStringLiteral("updateuserclass"));
        StandInAccount account;
        account.usertype = QStringLiteral("gg");
        const int userId = server->addAccount(account);
        OnboardingApp s;
        QVERIFY(s.start());
        QSignalSpy pushed(s.screen->flow(), &OnboardingFlow::pushRequested);
        s.screen->flow()->setUser(socialLearner(userId, QStringLiteral("gg")));
        QVERIFY(s.screen->goTo(QStringLiteral("SelectMainLang")));
        QVERIFY(s.pick(QStringLiteral("SelectMainLang"), 2));
        QTRY_VERIFY(s.page(QStringLiteral("SelectLearningLang")));
        QVERIFY(s.pick(QStringLiteral("SelectLearningLang"), 5));
        // Has to be read before the reply is handled, because the failure takes the wait dialog
        // away and shows a bilgi dialog in its place.
        QCOMPARE(OnboardingApp::openMessage("bekleyin"),
                 ResourceManager::instance()->getString(QStringLiteral("alerts"), QStringLiteral("WAIT_PLS")));
        QTRY_COMPARE(server->requestCount(QStringLiteral("updateuserclass")), 1);
        QTRY_COMPARE(OnboardingApp::openMessage("bilgi"),
                     ResourceManager::instance()->getString(QStringLiteral("alerts"), QStringLiteral("NETWORK_ERROR")));
        QCOMPARE(OnboardingApp::openMessage("bekleyin"), QStringLiteral("<none>"));
        QCOMPARE(pushed.count(), 0);
        // The registration event is already logged at this point although the class request
        // failed, so it does not depend on the server's answer.
        QCOMPARE(events.count(QStringLiteral("fb_mobile_complete_registration")), 1);
        QQuickItem* page = s.page(QStringLiteral("SelectLearningLang"));
        QVERIFY(page);
        QVERIFY(findItem(page, QStringLiteral("lstLearningLang"))->isEnabled());
        screenshot(s.window(), QStringLiteral("uyelik_class_request_failed"));
        Db check(storage->filePath(QStringLiteral("verazodoza.va")));
        // The users row is written after a good class reply, so a failed one leaves the table
        // empty.
        QCOMPARE(check.one("SELECT COUNT(*) FROM users").toInt(), 0);

        for (PopupDialog* d : PopupDialog::openPopups())
            d->close(true);
        server->clearFaults();
        // A different language from the first try (6 instead of 5), so the stored learninglang
        // shows that the second choice was used and not a remembered first one.
        QVERIFY(s.pick(QStringLiteral("SelectLearningLang"), 6));
        QTRY_COMPARE(pushed.count(), 1);
        // One failed request and one good one.
        QCOMPARE(server->requestCount(QStringLiteral("updateuserclass")), 2);
        QCOMPARE(check.one("SELECT learninglang FROM users WHERE id = ?", {userId}).toInt(), 6);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A level request that fails or answers with nothing usable still opens the
    // level list once, with the fresh rows.
    void failedLevelRequestStillOpensTheList_data()
    {
        QTest::addColumn<StandInServer::Fault>("fault");
        QTest::newRow("connection dropped") << StandInServer::Fault::Drop;
        QTest::newRow("empty body") << StandInServer::Fault::EmptyBody;
        QTest::newRow("not json") << StandInServer::Fault::NotJson;
        QTest::newRow("html error page") << StandInServer::Fault::HtmlError;
    }
    void failedLevelRequestStillOpensTheList()
    {
        QFETCH(StandInServer::Fault, fault);
        QmlWarningGuard guard;
        server->setFault(fault, QStringLiteral("getuserlevels"));
        // This learner already has both languages and a users row, so goToNextPage() goes straight
        // to the completion and no class request is needed.
        UserObj learner = socialLearner(31, QStringLiteral("form"));
        learner.mainlang = 1;
        learner.learninglang = 2;
        SqLiteService db;
        db.createUser(learner);

        OnboardingApp s;
        QVERIFY(s.start());
        QSignalSpy pushed(s.screen->flow(), &OnboardingFlow::pushRequested);
        s.screen->flow()->setUser(learner);
        s.screen->flow()->goToNextPage();
        QTRY_COMPARE(pushed.count(), 1);
        QTest::qWait(100);
        QCOMPARE(pushed.count(), 1);
        // Qt's HTTP layer sends a request once more when the connection is
        // dropped before any answer; the screen itself asks once.
        if (fault == StandInServer::Fault::Drop)
            QVERIFY(server->requestCount(QStringLiteral("getuserlevels")) >= 1);
        else
            QCOMPARE(server->requestCount(QStringLiteral("getuserlevels")), 1);
        Db check(storage->filePath(QStringLiteral("verazodoza.va")));
        // Without usable progress from the server no level gets closed, so all 180 rows for
        // language 2 stay open.
        QCOMPARE(check.one("SELECT COUNT(*) FROM userlevels WHERE userid = 31 AND isopen = 1").toInt(), 180);
        QCOMPARE(levelListData(s), s.data);
        QCOMPARE(s.levelListPushes, 1);
        // No wait dialog is left; the learner is told why the progress is missing.
        const QList<PopupDialog*> open = PopupDialog::openPopups();
        // Exactly one dialog, and the next check shows it is a bilgi, so a wait dialog left behind
        // would fail here.
        QCOMPARE(open.size(), 1);
        QVERIFY(open.first()->inherits("bilgi"));
        QCOMPARE(open.first()->message(),
                 ResourceManager::instance()->getString(QStringLiteral("alerts"), QStringLiteral("LEVEL_PROGRESS_FAILED")));
        // The message must belong to the level list now on screen, not to the onboarding screen
        // that was left.
        QCOMPARE(open.first()->activeView(), s.active());
        screenshot(s.window(), QStringLiteral("uyelik_level_request_failed"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The server's progress, field by field, onto the fresh rows; from a reply
    // that also holds entries of absent or null members, numbers out of their
    // column's range, and another learner of this device: those keep what the
    // rows hold, and the other learner's progress stays theirs.
    void levelReplyIsCheckedEntryByEntry()
    {
        QmlWarningGuard guard;
        StandInAccount account;
        account.usertype = QStringLiteral("form");
        account.email = QStringLiteral("ada@example.org");
        const int userId = server->addAccount(account);
        // Every member a value no other member has, so a swapped pair shows.
        server->setLevel(userId, 2, 3,
                         {{"is_open", 0}, {"is_complate", 1}, {"is_learned", 0}, {"lastpart", 9}, {"levelpoint", 71},
                          {"wordstatics", QStringLiteral("2102")}, {"video", 1}, {"oku", 31}, {"kesfet", 32},
                          {"dinle", 33}, {"yaz", 34}, {"konus", 35}});
        // An id well away from the account's, so the two learners' rows can't be confused.
        const int other = userId + 1000;
        SqLiteService db;
        {
            UserObj before = socialLearner(other, QStringLiteral("form"));
            db.createUser(before);
            std::unique_ptr<langObje> lang(db.getLangByID(2));
            // levelExecute() reports through a signal, so the spy is set up before the call and
            // the rows are read after it arrives.
            QSignalSpy made(&db, &SqLiteService::onComplate);
            db.levelExecute(before, *lang);
            QVERIFY(made.wait(5000));
            // The other learner's level 4 gets 30 points, 12 for konus and "1111". The reply below
            // carries 80, 0 and "2222" for the same level, so an overwrite would be visible in
            // each of the three.
            std::unique_ptr<LevelObj> mine(db.getLevelbyId(other, 2, 4));
            mine->setLevelpoint(30);
            mine->setKonus(12);
            mine->setWordstatics(QStringLiteral("1111"));
            db.updatelevels(*mine);
        }
        // The ids are captured by value because the edit runs later, when the server answers.
        // QJsonObject and QJsonArray hand out copies, so the changed array and object must be
        // inserted back at the end or the edit is lost.
        server->setReplyEdit(QStringLiteral("getuserlevels"), [userId, other](QJsonObject& reply) {
            QJsonObject data = reply.value(QStringLiteral("data")).toObject();
            QJsonArray levels = data.value(QStringLiteral("levels")).toArray();
            // The ids are inserted after the members are copied, so an entry always carries its
            // user, level and language, even with an empty member list.
            auto entry = [](int user, int level, const QJsonObject& members) {
                QJsonObject e = members;
                e.insert(QStringLiteral("customer_id"), user);
                e.insert(QStringLiteral("level_id"), level);
                e.insert(QStringLiteral("lang_id"), 2);
                return e;
            };
            levels.append(entry(userId, 5, {}));
            levels.append(entry(userId, 6, {{"is_open", QJsonValue::Null}, {"levelpoint", QJsonValue::Null},
                                            {"wordstatics", QJsonValue::Null}, {"konus", QJsonValue::Null}}));
            // 99999999999 is beyond a 32-bit integer. The valid 70 points beside it test that a
            // bad member drops its whole entry; the two entries after this one pair a bad value
            // with a valid 40 in the same way.
            levels.append(entry(userId, 8, {{"is_open", 99999999999.0}, {"levelpoint", 70}}));
            levels.append(entry(userId, 9, {{"konus", -5}, {"oku", 40}}));
            // 43 digits is over the accepted length; the first test sends 40 as a full set.
            levels.append(entry(userId, 10, {{"wordstatics", QString(43, QLatin1Char('1'))}, {"yaz", 40}}));
            levels.append(entry(other, 4, {{"is_open", 0}, {"levelpoint", 80}, {"konus", 0}, {"wordstatics", "2222"}}));
            data.insert(QStringLiteral("levels"), levels);
            reply.insert(QStringLiteral("data"), data);
        });
        UserObj learner = socialLearner(userId, QStringLiteral("form"));
        learner.mainlang = 1;
        learner.learninglang = 2;
        db.createUser(learner);

        OnboardingApp s;
        QVERIFY(s.start());
        QSignalSpy pushed(s.screen->flow(), &OnboardingFlow::pushRequested);
        s.screen->flow()->setUser(learner);
        s.screen->flow()->goToNextPage();
        QTRY_COMPARE(pushed.count(), 1);
        QCOMPARE(server->requestCount(QStringLiteral("getuserlevels")), 1);

        Db check(storage->filePath(QStringLiteral("verazodoza.va")));
        // Joins the columns into one string, so a single comparison covers the whole row and a
        // value in the wrong column shows by its place. In SQLite joining with NULL gives NULL, so
        // ifnull keeps an unset wordstatics from blanking the rest.
        const QString columns = QStringLiteral("isopen || ',' || iscomplate || ',' || isdownloaded || ',' || lastpart "
                                               "|| ',' || levelpoint || ',' || ifnull(wordstatics, '-') || ',' || video "
                                               "|| ',' || oku || ',' || kesfet || ',' || dinle || ',' || yaz || ',' || konus "
                                               "|| ',' || isactive");
        auto row = [&](int user, int level) {
            return check.one(QStringLiteral("SELECT ") + columns
                                 + QStringLiteral(" FROM userlevels WHERE userid = ? AND learninglangid = 2 AND levelid = ?"),
                             {user, level})
                .toString();
        };
        // A fresh row: open is 1, wordstatics is unset and shown as "-", and the other columns are
        // 0.
        const QString fresh = QStringLiteral("1,0,0,0,0,-,0,0,0,0,0,0,0");
        // In column order: open 0, complete 1, downloaded 0, last part 9, points 71, digits 2102,
        // video 1, then 31 to 35 for the five counters. The closing 0 is isactive, which the entry
        // doesn't carry.
        QCOMPARE(row(userId, 3), QStringLiteral("0,1,0,9,71,2102,1,31,32,33,34,35,0"));
        QCOMPARE(row(userId, 5), fresh);  // ids only
        QCOMPARE(row(userId, 6), fresh);  // nulls
        QCOMPARE(row(userId, 8), fresh);  // a flag out of range: the whole entry is skipped
        QCOMPARE(row(userId, 9), fresh);  // a negative counter
        QCOMPARE(row(userId, 10), fresh); // 43 score digits
        QCOMPARE(row(other, 4), QStringLiteral("1,0,0,0,30,1111,0,0,0,0,0,12,0"));
        // Level 3 is the one row closed by a valid entry: 180 - 1 = 179.
        QCOMPARE(check.one("SELECT COUNT(*) FROM userlevels WHERE userid = ? AND isopen = 1", {userId}).toInt(), 179);
        QCOMPARE(levelListData(s), s.data);
        QVERIFY(OnboardingApp::noPopups());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A page that hands over twice still gets one completion.
    void completionRunsOnce()
    {
        QmlWarningGuard guard;
        UserObj learner = socialLearner(34, QStringLiteral("form"));
        learner.mainlang = 2;
        learner.learninglang = 1;
        SqLiteService db;
        db.createUser(learner);
        OnboardingApp s;
        QVERIFY(s.start());
        QSignalSpy pushed(s.screen->flow(), &OnboardingFlow::pushRequested);
        s.screen->flow()->setUser(learner);
        s.screen->flow()->goToNextPage();
        // The second call follows with no wait between, while the first completion is still under
        // way; the third, further down, comes after the push. Neither may start another run.
        s.screen->flow()->goToNextPage();
        QTRY_COMPARE(pushed.count(), 1);
        s.screen->flow()->goToNextPage();
        QTest::qWait(100);
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(s.levelListPushes, 1);
        QCOMPARE(server->requestCount(QStringLiteral("getuserlevels")), 1);
        Db check(storage->filePath(QStringLiteral("verazodoza.va")));
        QCOMPARE(check.one("SELECT COUNT(*) FROM userlevels WHERE userid = 34").toInt(), 180);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Signing in again on the same device keeps the one set of level rows.
    void secondVisitMakesNoSecondSetOfRows()
    {
        QmlWarningGuard guard;
        UserObj learner = socialLearner(32, QStringLiteral("form"));
        learner.mainlang = 1;
        learner.learninglang = 9;
        SqLiteService db;
        db.createUser(learner);
        // A new app is built and destroyed in each round while the database and the server stay,
        // as when a learner signs in again later.
        for (int visit = 0; visit < 2; ++visit) {
            OnboardingApp s;
            QVERIFY(s.start());
            QSignalSpy pushed(s.screen->flow(), &OnboardingFlow::pushRequested);
            s.screen->flow()->setUser(learner);
            s.screen->flow()->goToNextPage();
            QTRY_COMPARE(pushed.count(), 1);
        }
        Db check(storage->filePath(QStringLiteral("verazodoza.va")));
        // A second set would make 180 rows here.
        QCOMPARE(check.one("SELECT COUNT(*) FROM userlevels WHERE userid = 32 AND learninglangid = 9").toInt(), 90);
        // The progress is asked for on each visit, even when the rows are already there.
        QCOMPARE(server->requestCount(QStringLiteral("getuserlevels")), 2);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Without the learner's users row the completion stops and says so.
    void missingLearnerRowStops()
    {
        QmlWarningGuard guard;
        // Unlike in the tests above, no createUser() call follows: the missing row is the case
        // under test.
        UserObj learner = socialLearner(33, QStringLiteral("form"));
        learner.mainlang = 1;
        learner.learninglang = 2;
        OnboardingApp s;
        QVERIFY(s.start());
        QSignalSpy pushed(s.screen->flow(), &OnboardingFlow::pushRequested);
        s.screen->flow()->setUser(learner);
        s.screen->flow()->goToNextPage();
        // Checked without waiting, so the flow must reach Stopped inside goToNextPage() itself.
        // The pause after it would let a late push show.
        QCOMPARE(s.screen->flow()->completion(), OnboardingFlow::Stopped);
        QTest::qWait(100);
        QCOMPARE(pushed.count(), 0);
        const QList<PopupDialog*> open = PopupDialog::openPopups();
        QCOMPARE(open.size(), 1);
        QVERIFY(open.first()->inherits("bilgi"));
        QVERIFY(open.first()->message().contains(QStringLiteral("not found")));
        QCOMPARE(server->requestCount(QStringLiteral("getuserlevels")), 0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Replies that come after the learner left the screen change nothing.
    void lateRepliesAfterLeavingDoNothing_data()
    {
        // The value is the command that is in flight when the learner leaves, and it selects the
        // branches in the test.
        QTest::addColumn<QString>("leaveWhile");
        QTest::newRow("class request") << QStringLiteral("updateuserclass");
        QTest::newRow("level request") << QStringLiteral("getuserlevels");
    }
    void lateRepliesAfterLeavingDoNothing()
    {
        QFETCH(QString, leaveWhile);
        QmlWarningGuard guard;
        StandInAccount account;
        account.usertype = QStringLiteral("fb");
        const int userId = server->addAccount(account);
        // The 55 points are the marker: if the late reply were still applied, the highest
        // levelpoint would no longer be 0.
        server->setLevel(userId, 2, 3, {{"levelpoint", 55}});
        OnboardingApp s;
        QVERIFY(s.start());
        QSignalSpy pushed(s.screen->flow(), &OnboardingFlow::pushRequested);
        s.screen->flow()->setUser(socialLearner(userId, QStringLiteral("fb")));
        QVERIFY(s.screen->goTo(QStringLiteral("SelectMainLang")));
        QVERIFY(s.pick(QStringLiteral("SelectMainLang"), 1));
        QTRY_VERIFY(s.page(QStringLiteral("SelectLearningLang")));
        // Connected before the tile is picked, since LevelsRequested is reached in the course of
        // that choice. Leaving inside the signal handler puts the departure right at the request,
        // ahead of its reply.
        if (leaveWhile == QLatin1String("getuserlevels"))
            connect(s.screen->flow(), &OnboardingFlow::completionChanged, s.screen, [&] {
                if (s.screen->flow()->completion() == OnboardingFlow::LevelsRequested)
                    s.screen->leave();
            });
        QVERIFY(s.pick(QStringLiteral("SelectLearningLang"), 2));
        if (leaveWhile == QLatin1String("updateuserclass"))
            s.screen->leave();
        // Makes sure the request really went out, or the step was really reached, before the
        // pause. Otherwise the checks below could pass without any late reply.
        if (leaveWhile == QLatin1String("updateuserclass"))
            QTRY_COMPARE(server->requestCount(leaveWhile), 1);
        else
            QTRY_COMPARE(s.screen->flow()->completion(), OnboardingFlow::LevelsRequested);
        QTest::qWait(300);
        QCOMPARE(pushed.count(), 0);
        Db check(storage->filePath(QStringLiteral("verazodoza.va")));
        // Leaving during the class request leaves no level rows, and MAX over no rows is NULL,
        // which COALESCE turns into 0. In the other case the rows exist and must still hold 0.
        QCOMPARE(check.one("SELECT COALESCE(MAX(levelpoint), 0) FROM userlevels WHERE userid = ?", {userId}).toInt(), 0);
        // The users row waits for the class reply, so leaving before that reply means it is never
        // written.
        if (leaveWhile == QLatin1String("updateuserclass"))
            QCOMPARE(check.one("SELECT COUNT(*) FROM users WHERE id = ?", {userId}).toInt(), 0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included below it for
// the test to link.
DORV_TEST_MAIN(tst_onboarding)
#include "tst_onboarding.moc"
