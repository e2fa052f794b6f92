#pragma once

#include "AppFixture.h"
#include "MediaDoubles.h"
#include "ProviderDoubles.h"
#include "StandInScripted.h"
#include "StandInServer.h"
#include "TestSupport.h"

#include "Alerts/PopupDialog.h"
#include "dorv.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/AppSettings.h"
#include "platform/NetworkAccess.h"
#include "platform/SettingsStore.h"
#include "platform/Timers.h"
#include "views/konu_listesi.h"
#include "vuk/ViewData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSqlRecord>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace TestSupport {

// The level grid, its tiles and the dialogs over it.
inline QQuickItem* grid(QQuickItem* screen) { return findItem(screen, QStringLiteral("sdcKonular")); }

inline QQuickItem* tileAt(QQuickItem* screen, int index)
{
    QQuickItem* g = grid(screen);
    QQuickItem* item = nullptr;
    if (g)
        QMetaObject::invokeMethod(g, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item;
}

// True when the tile of the row lies wholly inside the grid's visible area.
inline bool rowVisible(QQuickItem* screen, int row)
{
    QQuickItem* g = grid(screen);
    QQuickItem* tile = tileAt(screen, row);
    if (!g || !tile)
        return false;
    const qreal top = g->property("contentY").toReal();
    return tile->y() >= top - 0.5 && tile->y() + tile->height() <= top + g->height() + 0.5;
}

inline QQuickItem* inDialog(PopupDialog* d, const char* name) { return dialogItem(d, QLatin1String(name)); }

// Reads and writes the test's database copy on a connection of its own.
struct CheckDb
{
    QString name = QStringLiteral("levels_check");
    explicit CheckDb(const QString& file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.open();
    }
    ~CheckDb()
    {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    bool exec(const QString& sql, const QVariantList& args = {}) const
    {
        QSqlQuery q(QSqlDatabase::database(name));
        q.prepare(sql);
        for (const QVariant& a : args)
            q.addBindValue(a);
        const bool ok = q.exec();
        if (!ok)
            qWarning("check db: %s", qPrintable(sql));
        return ok;
    }
    QVariant one(const QString& sql, const QVariantList& args = {}) const
    {
        QSqlQuery q(QSqlDatabase::database(name));
        q.prepare(sql);
        for (const QVariant& a : args)
            q.addBindValue(a);
        if (!q.exec() || !q.next())
            return {};
        return q.value(0);
    }
    QList<int> ints(const QString& sql, const QVariantList& args = {}) const
    {
        QSqlQuery q(QSqlDatabase::database(name));
        q.prepare(sql);
        for (const QVariant& a : args)
            q.addBindValue(a);
        QList<int> out;
        if (q.exec())
            while (q.next())
                out << q.value(0).toInt();
        return out;
    }
    // The learner's rows for a language, open or not, in one transaction.
    void levelRows(int userId, int langId, int count, int isopen = 1) const
    {
        QSqlDatabase db = QSqlDatabase::database(name);
        db.transaction();
        for (int i = 1; i <= count; ++i)
            exec(QStringLiteral("INSERT INTO userlevels (userid, levelid, learninglangid, isopen, wordstatics) "
                                "VALUES (?, ?, ?, ?, '')"),
                 {userId, i, langId, isopen});
        db.commit();
    }
    // The 40 words of a level under its key, with the given scores (one digit each).
    void words(int userId, const QString& key, const QString& scores) const
    {
        QSqlDatabase db = QSqlDatabase::database(name);
        db.transaction();
        for (int i = 1; i <= 40; ++i)
            exec(QStringLiteral("INSERT INTO words (userid, wordlevel, wordID, mainword, learningword, successpoint) "
                                "VALUES (?, ?, ?, 'a', 'b', ?)"),
                 {userId, key, i, i <= scores.size() ? scores.at(i - 1).digitValue() : 0});
        db.commit();
    }
    QString scores(int userId, const QString& key) const
    {
        QString out;
        for (int s : ints(QStringLiteral("SELECT successpoint FROM words WHERE userid = ? AND wordlevel = ? "
                                         "ORDER BY wordID"),
                          {userId, key}))
            out += QString::number(s);
        return out;
    }
    QVariantMap level(int userId, int langId, int levelId) const
    {
        QSqlQuery q(QSqlDatabase::database(name));
        q.prepare(QStringLiteral("SELECT * FROM userlevels WHERE userid = ? AND learninglangid = ? AND levelid = ?"));
        q.addBindValue(userId);
        q.addBindValue(langId);
        q.addBindValue(levelId);
        QVariantMap out;
        if (q.exec() && q.next())
            for (int i = 0; i < q.record().count(); ++i)
                out.insert(q.record().fieldName(i), q.value(i));
        return out;
    }
    QList<int> openLevels(int userId, int langId) const
    {
        return ints(QStringLiteral("SELECT levelid FROM userlevels WHERE userid = ? AND learninglangid = ? "
                                   "AND isopen = 1 ORDER BY levelid"),
                    {userId, langId});
    }
};

// Counts the web commands whose replies the client has handled: a queued
// look after the reply finished, so the client's own handler ran first.
class ReplyWatch : public NetworkAccess::Layer
{
public:
    ReplyWatch() { NetworkAccess::setLayer(this); }
    ~ReplyWatch() override { NetworkAccess::setLayer(nullptr); }
    QNetworkReply* createRequest(QNetworkAccessManager::Operation op, const QNetworkRequest& request, QIODevice* body,
                                 const Network& network) override
    {
        QNetworkReply* reply = network(op, request, body);
        const QString command = request.url().toString().section(QLatin1Char('/'), -1);
        QObject::connect(
            reply, &QNetworkReply::finished, reply, [this, command] { handled.append(command); },
            Qt::QueuedConnection);
        return reply;
    }
    QStringList handled;
};

// A learner who signed in on this device (learning English, main language
// Turkish) and the same account on the stand-in; the app runs with a plain
// first screen, and the level list is pushed as the start view does.
struct LevelListApp
{
    TestDevice device;
    FixedNetworkState network{true, true};
    FakeSoundSystem sound;
    TestStorage storage;
    TestViews views;
    StandInServer server;
    std::unique_ptr<dorv> app;
    int userId = 0;
    int classId = 0;
    QString dbFile;

    LevelListApp()
    {
        Timers::setScale(0.02);
        dbFile = storage.installDatabase();
        storage.makeContentTree();
        installScriptedRoutes(server);
        server.listen();
        useStandIn(server);
        StandInAccount a;
        a.email = QStringLiteral("ayse@example.org");
        a.name = QStringLiteral("Ayşe");
        a.puan = 12;
        a.langcoin = 200;
        userId = server.addAccount(a);
        classId = server.addClass(userId, 2);
        CheckDb db(dbFile);
        db.exec(QStringLiteral("INSERT INTO users (id, user, email, mainlang, learninglang, usertype, isactive, "
                               "langcoin, puan, usercode) VALUES (?, 'Ayşe', 'ayse@example.org', 1, 2, 'form', 1, "
                               "200, 12, 'c')"),
                {userId});
        db.exec(QStringLiteral("UPDATE langs SET isactive = 1, class_id = ? WHERE id = 2"), {classId});
    }
    ~LevelListApp()
    {
        for (PopupDialog* d : PopupDialog::openPopups())
            d->remove();
        app.reset();
        AppSettings::clearOverrides();
        Timers::setScale(1.0);
    }
    // Every command goes to the scripted base; getclasses and getuserlevels
    // answer as the service would for this learner, with no levels.
    void useScripted()
    {
        AppSettings::set(AppSettings::ConsumerBase, scriptedBase(server));
        AppSettings::set(AppSettings::CorporateBase, scriptedBase(server));
        script(QStringLiteral("getclasses"),
               QJsonObject{{"data", QJsonObject{{"classes", QJsonArray{QJsonObject{{"SinifID", classId}, {"ogrenimDili", 2}}}},
                                                {"totalclass", 1}}}});
        script(QStringLiteral("getuserlevels"), userLevels({}));
        script(QStringLiteral("getlevel"), QJsonObject{{"data", QJsonArray{}}});
    }
    QJsonObject userLevels(const QJsonArray& levels, const QJsonValue& status = true) const
    {
        return QJsonObject{{"status", status},
                           {"data", QJsonObject{{"levels", levels},
                                                {"user", QJsonObject{{"customer_id", userId}, {"puan", 12},
                                                                     {"email", "ayse@example.org"},
                                                                     {"langcoin", 200}, {"username", "Ayşe"}}}}}};
    }
    void script(const QString& command, const QJsonObject& reply)
    {
        setScriptedReply(server, command, QJsonDocument(reply).toJson(QJsonDocument::Compact));
    }
    void setLoaded(bool loaded) { SettingsStore::open()->setValue(QStringLiteral("yuklendi"), loaded); }
    bool loaded() const { return SettingsStore::open()->value(QStringLiteral("yuklendi")).toBool(); }

    bool startApp(const QUrl& first = {})
    {
        app = TestSupport::startApp(first.isEmpty() ? views.screen(QStringLiteral("start")) : first,
                                    {{QStringLiteral("egzersizler"), views.screen(QStringLiteral("egzersizler"))},
                                     {QStringLiteral("uyelik"), views.screen(QStringLiteral("uyelik"))}});
        return app && QTest::qWaitForWindowExposed(app->window());
    }
    // Pushes a level list with the learner; learnl left for the list to read.
    konu_listesi* push(ViewData* data = nullptr)
    {
        if (!data) {
            data = new ViewData;
            data->setMainFile(storage.path());
            data->setMainFolder(QStringLiteral("videvirazo"));
            data->setMainLink(server.baseUrl());
            SqLiteService db;
            data->setUser(db.getUserByID(userId));
        }
        return qobject_cast<konu_listesi*>(app->push(dorv::screenUrl(QStringLiteral("konu_listesi")), data));
    }
    konu_listesi* active() const { return qobject_cast<konu_listesi*>(app->activeScreen()); }
    // The list once its please-wait dialog has gone.
    static bool settled(konu_listesi* list)
    {
        return QTest::qWaitFor([list] { return list && list->levels()->count() > 0 && PopupDialog::openPopups().isEmpty(); },
                               10000);
    }
    QStringList commands(const QStringList& skip = {QStringLiteral("updatelevel"), QStringLiteral("bakiyeguncelle")}) const
    {
        QStringList out;
        for (const StandInRequest& r : server.requests())
            if (!skip.contains(r.command))
                out << r.command;
        return out;
    }
    template <class T>
    static T* openDialog()
    {
        for (PopupDialog* d : PopupDialog::openPopups())
            if (auto* t = qobject_cast<T*>(d))
                return t;
        return nullptr;
    }
};

} // namespace TestSupport
