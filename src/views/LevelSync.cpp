/*
 * Reconciles the local database with the server through a chain of requests: classes, then the
 * learner and levels, then the open levels, with each reply handler starting the next step. Points
 * decide the direction: the side with more points overwrites the other, and equal points change
 * nothing. m_request names the one request whose reply still counts, so late replies are ignored.
 * end() closes the chain with finished(false) when one of the first two steps fails, and with
 * finished(true) once the chain has reached the open levels, even if that last step fails.
 */
#include "LevelSync.h"

#include "main/services/Login.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/NetworkState.h"
#include "vuk/ViewData.h"

#include <QJsonDocument>
#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcSync, "dorv.levels.sync")

namespace {

// Malformed text and a top-level array both give nullopt, so the reply handlers treat them like a
// failed request.
std::optional<QJsonObject> parseObject(const QString& body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

// Going through QVariant accepts numbers sent as text: "12" gives 12. A missing or non-numeric
// member gives 0, which the id checks below reject.
int intOf(const QJsonValue& v) { return v.toVariant().toInt(); }

bool online()
{
    const NetworkState* n = NetworkState::instance();
    return n->connected() || n->wifi();
}

// A command whose reply nobody reads; it outlives the screen that sent it.
Login* detachedLogin()
{
    // Created without a parent, so neither cancel() nor the destruction of LevelSync cuts the
    // command short; it deletes itself on whichever event comes.
    auto* l = new Login;
    QObject::connect(l, &Login::success, l, &QObject::deleteLater);
    QObject::connect(l, &Login::error, l, &QObject::deleteLater);
    return l;
}

} // namespace

LevelSync::LevelSync(ViewData* data, SqLiteService* db, QObject* parent)
    : QObject(parent), m_data(data), m_db(db)
{
}

LevelSync::~LevelSync() { cancel(); }

void LevelSync::start()
{
    m_cancelled = false;
    getClasses();
}

// Ends the chain silently: finished() is not emitted. The flag and the cleared m_request both make
// the reply handlers ignore anything that still arrives, until start() lowers the flag again.
void LevelSync::cancel()
{
    m_cancelled = true;
    if (m_request)
        m_request->deleteLater();
    m_request = nullptr;
}

Login* LevelSync::newRequest()
{
    // deleteLater() rather than delete, because the next step is started from inside the previous
    // request's own signal.
    if (m_request)
        m_request->deleteLater();
    auto* l = new Login(this);
    m_request = l;
    return l;
}

// 90 levels only for a learning language whose levelcount() is 0; any other value, or no learning
// language, gives 180. Both level filters use this as their upper bound.
int LevelSync::levelCount() const
{
    const langObje* learn = m_data ? m_data->learnl() : nullptr;
    return learn && learn->levelcount() == 0 ? 90 : 180;
}

void LevelSync::end(bool synced)
{
    if (m_request)
        m_request->deleteLater();
    // Cleared before the signal, so a slot that calls start() from finished() does not have its
    // new request dropped here.
    m_request = nullptr;
    emit finished(synced);
}

// Wires a request's two events to one handler that ignores a dropped request.
#define DORV_ON_REPLY(login, handler)                                                              \
    connect(login, &Login::success, this, [this, login] {                                          \
        if (!m_cancelled && login == m_request)                                                    \
            handler(true, login->getData());                                                       \
    });                                                                                            \
    connect(login, &Login::error, this, [this, login] {                                            \
        if (!m_cancelled && login == m_request)                                                    \
            handler(false, QString());                                                             \
    })

void LevelSync::getClasses()
{
    if (!m_data)
        return end(false);
    Login* l = newRequest();
    DORV_ON_REPLY(l, onClasses);
    l->getClasses(m_data->user().id);
}

void LevelSync::onClasses(bool ok, const QString& body)
{
    const std::optional<QJsonObject> reply = ok ? parseObject(body) : std::nullopt;
    if (!reply || !m_data)
        return end(false);
    // A missing member turns into an empty object or array on the way, so the loop simply does not
    // run.
    const QJsonArray classes = reply->value(QStringLiteral("data")).toObject().value(QStringLiteral("classes")).toArray();
    for (const QJsonValue& c : classes) {
        const QJsonObject cls = c.toObject();
        const int langId = intOf(cls.value(QStringLiteral("ogrenimDili")));
        const int classId = intOf(cls.value(QStringLiteral("SinifID")));
        if (langId <= 0 || classId <= 0)
            continue;
        try {
            // The stored row is read, given the class and written back whole, so its other columns
            // keep their values. The learning language the screens carry is refreshed too when it
            // is the same one.
            std::unique_ptr<langObje> lang(m_db->getLangByID(langId));
            lang->setClass_id(classId);
            m_db->updateLangs(*lang);
            if (m_data->learnl() && m_data->learnl()->id() == langId)
                m_data->learnl()->copyFrom(*lang);
        } catch (const DbError& e) {
            qCInfo(lcSync) << "class of an unknown language skipped:" << langId << e.message();
        }
    }
    emit learningLangRefreshed();
    getUserLevels();
}

void LevelSync::getUserLevels()
{
    if (!m_data || !m_data->learnl())
        return end(false);
    Login* l = newRequest();
    DORV_ON_REPLY(l, onUserLevels);
    l->getuserlevels(m_data->user().id, m_data->learnl()->id());
}

void LevelSync::onUserLevels(bool ok, const QString& body)
{
    const std::optional<QJsonObject> reply = ok ? parseObject(body) : std::nullopt;
    if (!reply)
        return end(false);
    // Only a JSON true passes, not 1 or "true". Otherwise nothing is reconciled, but the chain
    // still goes on to the open levels.
    if (reply->value(QStringLiteral("status")) == QJsonValue(true)) {
        const QJsonObject data = reply->value(QStringLiteral("data")).toObject();
        // The learner comes first, so that an upload() from levelControl() carries the reconciled
        // record.
        userControl(data.value(QStringLiteral("user")).toObject());
        levelControl(data.value(QStringLiteral("levels")).toArray());
    }
    konulariOlustur();
}

void LevelSync::userControl(const QJsonObject& serverUser)
{
    if (!m_data)
        return;
    const int id = intOf(serverUser.value(QStringLiteral("customer_id")));
    if (id == 0 || id != m_data->user().id) {
        qCInfo(lcSync) << "learner data of another account skipped:" << id;
        return;
    }
    try {
        UserObj local = m_db->getUserByID(id);
        const int serverPoints = intOf(serverUser.value(QStringLiteral("puan")));
        // With 120 points here and 100 on the server, the local record is sent; with 80 here, the
        // server's email, points, coins and name are taken. Equal points leave both sides alone,
        // even if the coins differ.
        if (local.puan > serverPoints) {
            detachedLogin()->userUpdate(local);
        } else if (serverPoints > local.puan) {
            const QString email = serverUser.value(QStringLiteral("email")).toString();
            const int coins = intOf(serverUser.value(QStringLiteral("langcoin")));
            const QString name = serverUser.value(QStringLiteral("username")).toString();
            local.email = email;
            local.puan = serverPoints;
            local.langcoin = coins;
            local.user = name;
            m_db->updateUser(local);
            // The record the screens carry changes with the stored row, so
            // no later screen writes the old balance back.
            UserObj carried = m_data->user();
            carried.email = email;
            carried.puan = serverPoints;
            carried.langcoin = coins;
            carried.user = name;
            m_data->setUser(carried);
        }
    } catch (const DbError& e) {
        qCWarning(lcSync) << "learner not reconciled:" << e.message();
    }
}

// The server's level_id serves as record id, level id and level number alike. With no parent
// given, the caller owns the result.
LevelObj* LevelSync::fromServer(const QJsonObject& e, QObject* parent)
{
    auto* l = new LevelObj(parent);
    l->setLevelid(intOf(e.value(QStringLiteral("level_id"))));
    l->setId(l->levelid());
    l->setLevelno(l->levelid());
    l->setUserid(intOf(e.value(QStringLiteral("customer_id"))));
    l->setLearninglangid(intOf(e.value(QStringLiteral("lang_id"))));
    l->setLevelpoint(intOf(e.value(QStringLiteral("levelpoint"))));
    l->setLastpart(intOf(e.value(QStringLiteral("lastpart"))));
    l->setIsactive(intOf(e.value(QStringLiteral("is_active"))));
    l->setIsopen(intOf(e.value(QStringLiteral("is_open"))));
    l->setIscomplate(intOf(e.value(QStringLiteral("is_complate"))));
    l->setIsdownloaded(intOf(e.value(QStringLiteral("is_learned"))));
    l->setVideo(intOf(e.value(QStringLiteral("video"))));
    l->setKesfet(intOf(e.value(QStringLiteral("kesfet"))));
    l->setKonus(intOf(e.value(QStringLiteral("konus"))));
    l->setDinle(intOf(e.value(QStringLiteral("dinle"))));
    l->setOku(intOf(e.value(QStringLiteral("oku"))));
    l->setYaz(intOf(e.value(QStringLiteral("yaz"))));
    l->setWordstatics(e.value(QStringLiteral("wordstatics")).toString());
    l->setDate_added(e.value(QStringLiteral("date_added")).toString());
    l->setDate_updated(e.value(QStringLiteral("date_updated")).toString());
    return l;
}

void LevelSync::levelControl(const QJsonArray& levels)
{
    if (!m_data || !m_data->learnl())
        return;
    const int userId = m_data->user().id;
    const int langId = m_data->learnl()->id();
    const int count = levelCount();
    for (const QJsonValue& v : levels) {
        std::unique_ptr<LevelObj> server(fromServer(v.toObject()));
        if (server->userid() != userId || server->learninglangid() != langId || server->levelid() < 1
            || server->levelid() > count) {
            qCInfo(lcSync) << "server level skipped:" << server->userid() << server->learninglangid()
                           << server->levelid();
            continue;
        }
        try {
            std::unique_ptr<LevelObj> local(m_db->getLevel(*server));
            // A level without a local row is not stored in this pass; the signal asks for the rows
            // to be built, and the loop moves on.
            if (!local) {
                emit buildNow();
                continue;
            }
            if (server->levelpoint() > local->levelpoint()) {
                // Absent members keep the local value and a number outside its column's
                // range skips the entry; bad word scores are skipped word by word below.
                QJsonObject entry = v.toObject();
                // Only the copy loses a malformed score text, so the stored one survives, while
                // syncWords() still reads the server's text for its usable digits.
                if (!SqLiteService::isScoreText(server->wordstatics()))
                    entry.remove(QStringLiteral("wordstatics"));
                m_db->senkronizeLevels(entry, userId, langId);
                syncWords(*server);
            } else if (local->levelpoint() > server->levelpoint()) {
                upload(*local);
            }
        } catch (const DbError& e) {
            qCWarning(lcSync) << "level" << server->levelid() << "not reconciled:" << e.message();
        }
    }
}

void LevelSync::upload(LevelObj& local)
{
    // The navigation object names this level, so its own words give the points.
    ViewData names;
    names.setUser(m_data->user());
    names.setMainl(m_data->mainl());
    names.setLearnl(m_data->learnl());
    // Falls back to the level id when the record has no number.
    names.setLessonNo(local.levelno() ? local.levelno() : local.levelid());
    detachedLogin()->updatelevel(local, names);
}

void LevelSync::syncWords(const LevelObj& level)
{
    const QString scores = level.wordstatics();
    if (scores.isEmpty() || !m_data || !m_data->mainl() || !m_data->learnl())
        return;
    const QString key = SqLiteService::wordKey(m_data->mainl()->sortlang(), m_data->learnl()->sortlang(), level.levelid());
    // Character i holds the score of word i + 1, for at most 40 words. "3x05" stores 3 for word 1
    // and 0 for word 3, and skips words 2 and 4: digitValue() gives -1 for "x", and 5 is above the
    // top score of 4.
    const int places = std::min<int>(int(scores.size()), 40);
    for (int i = 0; i < places; ++i) {
        const int score = scores.at(i).digitValue();
        if (score < 0 || score > 4)
            continue;
        m_db->senkronizeWords(key, i + 1, score, m_data->user().id);
    }
}

void LevelSync::konulariOlustur()
{
    // The levels are already reconciled at this point, so being offline still counts as synced.
    if (!m_data || !m_data->learnl() || !online())
        return end(true);
    int classId = 0;
    try {
        // Read from the database, where onClasses() has just stored the class ids.
        std::unique_ptr<langObje> fresh(m_db->getLangByID(m_data->learnl()->id()));
        classId = fresh->class_id();
    } catch (const DbError& e) {
        qCWarning(lcSync) << "learning language not read:" << e.message();
        return end(true);
    }
    Login* l = newRequest();
    DORV_ON_REPLY(l, onOpenLevels);
    l->getlevels(classId, m_data->user().id);
}

void LevelSync::onOpenLevels(bool ok, const QString& body)
{
    // A failed request keeps the open states as they were.
    const std::optional<QJsonObject> reply = ok ? parseObject(body) : std::nullopt;
    const QJsonValue data = reply ? reply->value(QStringLiteral("data")) : QJsonValue();
    if (!ok || !data.isArray() || !m_data || !m_data->learnl()) {
        if (ok)
            qCWarning(lcSync) << "open levels: the reply holds no list; nothing changed";
        return end(true);
    }
    const QJsonArray raw = data.toArray();
    QList<int> ids;
    const int count = levelCount();
    for (const QJsonValue& v : raw) {
        const double d = v.toDouble(-1);
        // Stricter than intOf(): a single "3" or 4.5 discards the whole list, so the open states
        // are never set from a partly understood reply.
        if (!v.isDouble() || d != double(int(d))) {
            qCWarning(lcSync) << "open levels: not a level id in the list; nothing changed";
            return end(true);
        }
        // Whole numbers out of range are merely dropped: with 90 levels, [1, 95] leaves 1.
        if (int(d) >= 1 && int(d) <= count)
            ids << int(d);
    }
    if (raw.isEmpty())
        ids = {2}; // a new account starts on level 2
    // Still empty when every id was out of range; then nothing is stored, unlike an empty reply,
    // which opens level 2.
    if (!ids.isEmpty()) {
        try {
            m_db->setOpenLevels(m_data->user(), m_data->learnl()->id(), ids);
        } catch (const DbError& e) {
            qCWarning(lcSync) << "open levels not stored:" << e.message();
        }
    }
    end(true);
}
