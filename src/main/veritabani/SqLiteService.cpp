/*
 * Holds the app's SQL: learners, languages, levels with their progress, words and contents.
 * Statements go through run() or a query prepared by hand on database(), which checks the file
 * before each use; failures become DbError. Rows turn into objects through RecordMapper, as
 * QObjects owned by the given parent or as plain values. Progress lives in userlevels, one row per
 * learner, language and level: insertLevelRows() creates the rows and the other level methods only
 * update them, so an update without its row changes nothing. Instances on one thread share a
 * connection, and with it transactions and the learnerUpdated signal.
 */
#include "SqLiteService.h"

#include "platform/AlertPresenter.h"
#include "platform/Timers.h"
#include "vuk/RecordMapper.h"

#include <QSqlError>
#include <QJsonValue>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Declared noreturn, so callers need no return after it. The message joins the statement or step
// with the driver's text.
[[noreturn]] void fail(const QString& what, const QSqlError& e)
{
    throw DbError(what + QStringLiteral(": ") + e.text());
}

// First row as a new record, or nullptr; the statement is finished either way
// so that no read lock outlives the call.
template <class T>
T* firstObject(QSqlQuery& q, QObject* parent)
{
    T* r = nullptr;
    if (q.next()) {
        r = new T(parent);
        RecordMapper::fill(r, q.record());
    }
    q.finish();
    return r;
}

// For rows the caller cannot do without: throws DbError with the given text instead of returning
// nullptr. Nothing has been allocated when it throws.
template <class T>
T* requiredObject(QSqlQuery& q, QObject* parent, const char* what)
{
    T* r = firstObject<T>(q, parent);
    if (!r)
        throw DbError(QString::fromLatin1(what));
    return r;
}

template <class T>
QList<T*> objects(QSqlQuery& q, QObject* parent)
{
    QList<T*> list;
    // Matching columns to properties is done once for the statement and reused for each row; the
    // record already knows its columns before the first next().
    const RecordMapper::Columns columns(T::staticMetaObject, q.record());
    while (q.next()) {
        auto* r = new T(parent);
        columns.fill(r, q);
        list.append(r);
    }
    q.finish();
    return list;
}

// For plain value types, which need no parent and are copied into the list.
template <class T>
QList<T> values(QSqlQuery& q)
{
    QList<T> list;
    while (q.next())
        list.append(RecordMapper::make<T>(q.record()));
    q.finish();
    return list;
}

// SQLite counts the rows an UPDATE matched, even where the new value equals the old one. A result
// of 0 therefore means that no such row exists.
int rowsChanged(const QSqlQuery& q) { return q.numRowsAffected(); }

// An UPDATE does not set this id: after one it is still that of the connection's latest INSERT. It
// is neither a count nor a sign that a row was matched.
qint64 lastRowId(const QSqlQuery& q)
{
    // QSQLITE gives no value while the connection's last insert id is 0.
    const QVariant id = q.lastInsertId();
    return id.isValid() ? id.toLongLong() : 0;
}

// The conditions added to this join test userlevels columns, which are NULL for a level without
// progress, so such levels drop out despite the LEFT JOIN.
const QString kLevelJoin = QStringLiteral("SELECT * FROM levels LEFT JOIN userlevels ON levels.id = userlevels.levelid ");

} // namespace

SqLiteService::SqLiteService(QObject* parent) : QObject(parent), m_conn(DbConnection::forCurrentThread())
{
    // A missing file does not make the constructor throw; the user is told, and the first
    // statement throws from database().
    m_open = m_conn->ensureOpen();
    if (!m_open)
        AlertPresenter::instance()->showInfo(QStringLiteral("Veritabanina bağlantı sağlanamadı!"));
}

SqLiteService::~SqLiteService() = default;

// The state found at construction. A file that vanishes later does not change it, but shows as a
// DbError from the next statement.
bool SqLiteService::isOpen() const { return m_open; }

QString SqLiteService::connectionName() const { return m_conn->name(); }

// Builds the value of words.wordlevel by plain joining: "tr", "en" and 3 give "tren3". Rows are
// found only by the exact same text, so a changed format would cut off the words already stored.
QString SqLiteService::wordKey(const QString& mainSortlang, const QString& learningSortlang, int levelNo)
{
    return mainSortlang + learningSortlang + QString::number(levelNo);
}

QSqlDatabase SqLiteService::database() const
{
    // m_open is set once in the constructor: an instance made while the file was missing keeps
    // failing even if the file appears later.
    if (!m_open)
        throw DbError(QStringLiteral("no connection to %1").arg(dbName));
    // The file may have been replaced or removed since: follow it, never write into a deleted one.
    if (!m_conn->ensureOpen())
        throw DbError(QStringLiteral("%1 is no longer there").arg(dbName));
    return m_conn->database();
}

// Prepares, binds and executes one statement. The returned query stands before its first row, so
// readers call next() first. Bind names are given without the colon, which is added here.
QSqlQuery SqLiteService::run(const QString& sql, Binds binds)
{
    QSqlQuery q(database());
    if (!q.prepare(sql))
        fail(sql, q.lastError());
    for (const auto& [name, value] : binds)
        q.bindValue(QLatin1Char(':') + QLatin1String(name), value);
    if (!q.exec())
        fail(sql, q.lastError());
    return q;
}

// ---------------------------------------------------------------------------
// Start-up and schema

langObje* SqLiteService::getLangByID(int id, QObject* parent)
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM langs WHERE id = :id"), {{"id", id}});
    // A missing language is an error here, while getActiveLang() answers nullptr when none is
    // active.
    return requiredObject<langObje>(q, parent, "no language with that id");
}

langObje* SqLiteService::getActiveLang(QObject* parent)
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM langs WHERE isactive = 1"));
    return firstObject<langObje>(q, parent);
}

// Returns a copy of the active learner, or nullopt when nobody is signed in. If several rows were
// active, the first one delivered would be taken; deactiveAlluser() before updateActiveUser()
// keeps it to one.
std::optional<UserObj> SqLiteService::activeMemberExists()
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM users WHERE isactive = 1"));
    std::optional<UserObj> user;
    if (q.next())
        user = RecordMapper::make<UserObj>(q.record());
    q.finish();
    return user;
}

// The INNER JOIN gives the level's own columns together with the learner's progress in one object;
// nullptr when no level is active in this language.
LevelObj* SqLiteService::getActiveLevel(int learningLangId, int userId, QObject* parent)
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM levels INNER JOIN userlevels ON levels.id = userlevels.levelid "
                                     "WHERE isactive = 1 AND learninglangid = :learninglangid AND userid = :userid"),
                      {{"learninglangid", learningLangId}, {"userid", userId}});
    return firstObject<LevelObj>(q, parent);
}

void SqLiteService::createTables()
{
    try {
        // IF NOT EXISTS makes this repeatable at each start. The columns content, part, date_added
        // and date_modified are not created here: modifyTable() adds them and so has to run
        // afterwards.
        run(QStringLiteral("CREATE TABLE IF NOT EXISTS contents ("
                           "content_id INTEGER PRIMARY KEY AUTOINCREMENT, level_id INTEGER, "
                           "main_language_id INTEGER, learning_language_id INTEGER, url TEXT, name TEXT, "
                           "image TEXT, type TEXT, duraction INTEGER DEFAULT 0, iscomplate INTEGER DEFAULT 0)"));
    } catch (const DbError&) {
        // An upgrade step: a file that cannot take it stays as it is.
    }
}

// SQLite has no "ADD COLUMN IF NOT EXISTS", so a failed statement is how an upgraded file is
// recognised. On a file that already has content, the first statement fails and the other three
// are not tried.
void SqLiteService::modifyTable()
{
    static const char* const additions[] = {
        "ALTER TABLE contents ADD COLUMN content TEXT",
        "ALTER TABLE contents ADD COLUMN part INTEGER",
        "ALTER TABLE contents ADD COLUMN date_added TEXT",
        "ALTER TABLE contents ADD COLUMN date_modified TEXT",
    };
    try {
        for (const char* sql : additions)
            run(QString::fromLatin1(sql));
    } catch (const DbError&) {
        // The first addition that fails (column already there) ends the upgrade.
    }
}

// ---------------------------------------------------------------------------
// Learners and languages

qint64 SqLiteService::createUser(const UserObj& u)
{
    // A returning learner signs in again: the same id keeps one row.
    run(QStringLiteral(
                          "INSERT INTO users (id, user, sex, email, date, usertype, mainlang, learninglang, status, "
                          "langcoin, usercode) VALUES (:id, :user, :sex, :email, :date, :usertype, :mainlang, "
                          ":learninglang, :status, :langcoin, :usercode) "
                          "ON CONFLICT(id) DO UPDATE SET user = excluded.user, sex = excluded.sex, "
                          "email = excluded.email, date = excluded.date, usertype = excluded.usertype, "
                          "mainlang = excluded.mainlang, learninglang = excluded.learninglang, "
                          "status = excluded.status, langcoin = excluded.langcoin, usercode = excluded.usercode"),
                      {{"id", u.id},
                       {"user", u.user},
                       {"sex", u.sex},
                       {"email", u.email},
                       {"date", u.date},
                       {"usertype", u.usertype},
                       {"mainlang", u.mainlang},
                       {"learninglang", u.learninglang},
                       {"status", u.status},
                       {"langcoin", u.langcoin},
                       {"usercode", u.usercode}});
    return u.id; // the row id of users is the learner's id, inserted or updated
}

// Writes the learner's profile and balance but leaves isactive and usercode alone, so signing in
// and out is not affected. Returns 0 when the id is unknown.
int SqLiteService::updateUser(const UserObj& u)
{
    QSqlQuery q = run(QStringLiteral("UPDATE users SET user = :user, sex = :sex, email = :email, langcoin = :langcoin, "
                                     "puan = :puan, usertype = :usertype, status = :status, date = :date, "
                                     "isreview = :isreview, mainlang = :mainlang, learninglang = :learninglang "
                                     "WHERE id = :id"),
                      {{"user", u.user},
                       {"sex", u.sex},
                       {"email", u.email},
                       {"langcoin", u.langcoin},
                       {"puan", u.puan},
                       {"usertype", u.usertype},
                       {"status", u.status},
                       {"date", u.date},
                       {"isreview", u.isreview},
                       {"mainlang", u.mainlang},
                       {"learninglang", u.learninglang},
                       {"id", u.id}});
    const int rows = rowsChanged(q);
    // Sent from the shared connection object, so a listener there hears updates from any service
    // on this thread. It is sent even when no row matched.
    emit m_conn->learnerUpdated(u);
    return rows;
}

// Marks one learner without unmarking the others; call deactiveAlluser() first to keep a single
// active learner.
int SqLiteService::updateActiveUser(int userId)
{
    return rowsChanged(run(QStringLiteral("UPDATE users SET isactive = 1 WHERE id = :id"), {{"id", userId}}));
}

int SqLiteService::deactiveAlluser() { return rowsChanged(run(QStringLiteral("UPDATE users SET isactive = 0"))); }

UserObj SqLiteService::getUserByID(int userId)
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM users WHERE id = :id"), {{"id", userId}});
    if (!q.next())
        throw DbError(QStringLiteral("no learner with id %1").arg(userId));
    // Copied into a value before finish(), because the record belongs to the current row.
    UserObj u = RecordMapper::make<UserObj>(q.record());
    q.finish();
    return u;
}

// Touches only the balance column and, unlike updateUser(), emits no learnerUpdated.
void SqLiteService::bakiyeGuncelle(const UserObj& u)
{
    run(QStringLiteral("UPDATE users SET langcoin = :langcoin WHERE id = :id"), {{"langcoin", u.langcoin}, {"id", u.id}});
}

QList<langObje*> SqLiteService::getLangs(QObject* parent)
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM langs"));
    return objects<langObje>(q, parent);
}

// A language counts as registered once it has a class_id; this list and getRegisteredLangs() split
// the table between them.
QList<langObje*> SqLiteService::getUnRegisteredLangs(QObject* parent)
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM langs WHERE class_id IS NULL"));
    return objects<langObje>(q, parent);
}

QList<langObje*> SqLiteService::getRegisteredLangs(QObject* parent)
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM langs WHERE class_id IS NOT NULL"));
    return objects<langObje>(q, parent);
}

// Stores class_id alone, which moves the language between the registered and unregistered lists.
// Other changes in the object are not saved.
void SqLiteService::updateLangs(const langObje& lang)
{
    run(QStringLiteral("UPDATE langs SET class_id = :class_id WHERE id = :id"),
        {{"class_id", lang.class_id()}, {"id", lang.id()}});
}

// Clearing has to come first, or it would also clear the new choice. An unknown id leaves no
// language active.
void SqLiteService::changeActiveLanguage(int langId)
{
    run(QStringLiteral("UPDATE langs SET isactive = 0"));
    run(QStringLiteral("UPDATE langs SET isactive = 1 WHERE id = :id"), {{"id", langId}});
}

// ---------------------------------------------------------------------------
// Levels and progress

void SqLiteService::levelExecute(const UserObj& user, const langObje& lang)
{
    database(); // an instance without a connection fails now, not later
    // A levelcount of 0 gives 90 rows, any other value 180.
    const int count = lang.levelcount() == 0 ? 90 : 180;
    // Plain copies for the delayed call: user and lang are references that may be gone when the
    // timer fires.
    const int userId = user.id;
    const int langId = lang.id();
    Timers::singleShot(10, this, [this, userId, langId, count] {
        try {
            insertLevelRows(userId, langId, count);
        } catch (const DbError& e) {
            // The caller of levelExecute() has long returned, so a failure can only be told by
            // signal. Either error or onComplate follows, not both.
            emit error(e.message());
            return;
        }
        emit onComplate();
    });
}

// Creates the progress rows for levels 1 to count, all of them open. Everything happens in one
// transaction: either the full set is there afterwards or none of it, and SQLite does not have to
// sync the disk for each row.
void SqLiteService::insertLevelRows(int userId, int langId, int count)
{
    QSqlDatabase db = database();
    if (!db.transaction())
        fail(QStringLiteral("begin level rows"), db.lastError());
    try {
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("INSERT INTO userlevels (userid, levelid, learninglangid, isopen) "
                                      "VALUES (:userid, :levelid, :learninglangid, 1)")))
            fail(QStringLiteral("insert level rows"), q.lastError());
        // Bound values stay between executions, so only levelid changes inside the loop.
        q.bindValue(QStringLiteral(":userid"), userId);
        q.bindValue(QStringLiteral(":learninglangid"), langId);
        for (int levelId = 1; levelId <= count; ++levelId) {
            q.bindValue(QStringLiteral(":levelid"), levelId);
            if (!q.exec())
                fail(QStringLiteral("insert level row %1").arg(levelId), q.lastError());
        }
        q.finish();
        if (!db.commit())
            fail(QStringLiteral("commit level rows"), db.lastError());
    } catch (...) {
        // Undoes the rows inserted so far and frees the connection for the next transaction, which
        // could not begin while this one is open. The original error then goes on to the caller.
        db.rollback();
        throw;
    }
}

int SqLiteService::senkronizeLevels(int customer_id, int is_open, int is_complate, int is_learned, int is_active,
                                    int lastpart, int levelpoint, int level_id, int lang_id, const QString& wordstatics,
                                    int video, int oku, int kesfet, int dinle, int yaz, int konus)
{
    // Packed into a JSON entry so that values given one by one pass the same range checks as an
    // entry from the server.
    return senkronizeLevels(QJsonObject{{QStringLiteral("customer_id"), customer_id},
                                        {QStringLiteral("is_open"), is_open},
                                        {QStringLiteral("is_complate"), is_complate},
                                        {QStringLiteral("is_learned"), is_learned},
                                        {QStringLiteral("is_active"), is_active},
                                        {QStringLiteral("lastpart"), lastpart},
                                        {QStringLiteral("levelpoint"), levelpoint},
                                        {QStringLiteral("level_id"), level_id},
                                        {QStringLiteral("lang_id"), lang_id},
                                        {QStringLiteral("wordstatics"), wordstatics},
                                        {QStringLiteral("video"), video},
                                        {QStringLiteral("oku"), oku},
                                        {QStringLiteral("kesfet"), kesfet},
                                        {QStringLiteral("dinle"), dinle},
                                        {QStringLiteral("yaz"), yaz},
                                        {QStringLiteral("konus"), konus}});
}

namespace {

// A whole number from a JSON number or a decimal text; nullopt otherwise.
std::optional<qint64> wholeNumber(const QJsonValue& v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Up to 9.0e15, just below 2^53, a double holds each whole number exactly, so the cast
        // loses nothing. 3.0 gives 3, while 3.5 gives nullopt.
        if (d != std::floor(d) || std::abs(d) > 9.0e15)
            return std::nullopt;
        return qint64(d);
    }
    if (v.isString()) {
        bool ok = false;
        // Blanks around the digits are accepted: " 12 " gives 12. Text such as "12a" or "3.0" does
        // not convert and ends in nullopt.
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

// The server's members of a level entry, their columns and ranges.
struct LevelMember
{
    const char* member;
    // Put straight into the SQL text by senkronizeLevels(), so it has to be a fixed name from this
    // table.
    const char* column;
    // Both bounds are inclusive.
    int min;
    int max;
};
// Member and column names differ in places: is_learned is stored in isdownloaded. A further plain
// number from the server needs only a row here, since the loop in senkronizeLevels() does the
// checking and binding.
constexpr LevelMember kLevelMembers[] = {
    {"is_open", "isopen", 0, 1},       {"is_complate", "iscomplate", 0, 1}, {"is_learned", "isdownloaded", 0, 1},
    {"lastpart", "lastpart", 0, 10},   {"levelpoint", "levelpoint", 0, 80}, {"video", "video", 0, 1},
    {"oku", "oku", 0, 40},             {"kesfet", "kesfet", 0, 40},         {"dinle", "dinle", 0, 40},
    {"yaz", "yaz", 0, 40},             {"konus", "konus", 0, 40},
};

// Missing and null count the same: the column keeps its stored value.
bool present(const QJsonObject& entry, const char* member)
{
    const QJsonValue v = entry.value(QLatin1String(member));
    return !v.isUndefined() && !v.isNull();
}

} // namespace

// One digit per word, as getWords() builds it: at most 40 characters from 0 to 4. "0413" passes,
// "0451" fails because of the 5, and an empty text passes.
bool SqLiteService::isScoreText(const QString& text)
{
    return text.size() <= 40
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'4'; });
}

// Updates one progress row from a server entry, writing only the members that are there. All
// checks run before the statement is executed, so a number out of range or a bad wordstatics
// rejects the whole entry and nothing is half written.
int SqLiteService::senkronizeLevels(const QJsonObject& entry)
{
    // Returns the error instead of throwing it, so that the throw stands visibly at each place of
    // use.
    auto reject = [&entry](const char* member) -> DbError {
        return DbError(QStringLiteral("level entry %1 rejected: %2")
                           .arg(entry.value(QStringLiteral("level_id")).toVariant().toString(), QLatin1String(member)));
    };
    auto id = [&](const char* member) {
        const std::optional<qint64> n = wholeNumber(entry.value(QLatin1String(member)));
        // The range is tested on the 64-bit number, before the cast to int could cut it off.
        if (!n || *n < 1 || *n > std::numeric_limits<int>::max())
            throw reject(member);
        return int(*n);
    };
    const int userId = id("customer_id");
    const int levelId = id("level_id");
    const int langId = id("lang_id");

    QStringList sets;
    QList<std::pair<QString, QVariant>> values;
    for (const LevelMember& m : kLevelMembers) {
        if (!present(entry, m.member))
            continue;
        const std::optional<qint64> n = wholeNumber(entry.value(QLatin1String(m.member)));
        if (!n || *n < m.min || *n > m.max)
            throw reject(m.member);
        // Both %1 are filled by the one argument: isopen gives "isopen = :isopen". An entry with
        // only levelpoint thus leaves the other progress columns untouched.
        sets << QStringLiteral("%1 = :%1").arg(QLatin1String(m.column));
        values.append({QLatin1String(m.column), int(*n)});
    }
    if (present(entry, "wordstatics")) {
        const QJsonValue v = entry.value(QStringLiteral("wordstatics"));
        const QString text = v.toString();
        // toString() gives an empty text for anything that is no string, and isScoreText() accepts
        // empty text, so the type has to be tested separately.
        if (!v.isString() || !isScoreText(text))
            throw reject("wordstatics");
        sets << QStringLiteral("wordstatics = :wordstatics");
        values.append({QStringLiteral("wordstatics"), text});
    }
    for (const char* member : {"date_added", "date_updated"}) {
        const QJsonValue v = entry.value(QLatin1String(member));
        // Unlike the members above, an unfit date is passed over without rejecting the entry: the
        // date keeps its old value and the rest is still written.
        if (v.isString() && v.toString().size() <= 32) {
            sets << QStringLiteral("%1 = :%1").arg(QLatin1String(member));
            values.append({QLatin1String(member), v.toString()});
        }
    }
    // Without a SET part there is no valid UPDATE. The three ids have been checked by now, so even
    // an entry with nothing to store must name them properly.
    if (sets.isEmpty())
        return 0;
    // The column names come from the table above, never from the entry.
    QSqlQuery q(database());
    const QString sql = QStringLiteral("UPDATE userlevels SET ") + sets.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE userid = :userid AND learninglangid = :learninglangid AND levelid = :levelid");
    if (!q.prepare(sql))
        fail(sql, q.lastError());
    for (const auto& [name, value] : values)
        q.bindValue(QLatin1Char(':') + name, value);
    q.bindValue(QStringLiteral(":userid"), userId);
    q.bindValue(QStringLiteral(":learninglangid"), langId);
    q.bindValue(QStringLiteral(":levelid"), levelId);
    if (!q.exec())
        fail(sql, q.lastError());
    // 0 when the learner has no row for this level; the entry is then not stored, as nothing is
    // inserted here.
    return rowsChanged(q);
}

int SqLiteService::senkronizeLevels(const QJsonObject& entry, int userId, int learningLangId)
{
    // Another learner on this device keeps their own progress, whatever the reply says.
    if (wholeNumber(entry.value(QStringLiteral("customer_id"))) != qint64(userId)
        || wholeNumber(entry.value(QStringLiteral("lang_id"))) != qint64(learningLangId))
        throw DbError(QStringLiteral("level entry %1 rejected: not for learner %2 in language %3")
                          .arg(entry.value(QStringLiteral("level_id")).toVariant().toString())
                          .arg(userId)
                          .arg(learningLangId));
    return senkronizeLevels(entry);
}

// Writes the progress fields of the object as they are, without the range checks of
// senkronizeLevels(). Fields never filled overwrite stored values too, so start from a level that
// was read from the database. The columns isactive and activegame are not touched.
void SqLiteService::updatelevels(const LevelObj& l)
{
    run(QStringLiteral("UPDATE userlevels SET levelpoint = :levelpoint, isdownloaded = :isdownloaded, "
                       "isopen = :isopen, wordstatics = :wordstatics, iscomplate = :iscomplate, lastpart = :lastpart, "
                       "kesfet = :kesfet, oku = :oku, dinle = :dinle, yaz = :yaz, konus = :konus, video = :video, "
                       "date_added = :date_added, date_updated = :date_updated "
                       "WHERE userid = :userid AND learninglangid = :learninglangid AND levelid = :levelid"),
        {{"levelpoint", l.levelpoint()},
         {"isdownloaded", l.isdownloaded()},
         {"isopen", l.isopen()},
         {"wordstatics", l.wordstatics()},
         {"iscomplate", l.iscomplate()},
         {"lastpart", l.lastpart()},
         {"kesfet", l.kesfet()},
         {"oku", l.oku()},
         {"dinle", l.dinle()},
         {"yaz", l.yaz()},
         {"konus", l.konus()},
         {"video", l.video()},
         {"date_added", l.date_added()},
         {"date_updated", l.date_updated()},
         {"userid", l.userid()},
         {"learninglangid", l.learninglangid()},
         {"levelid", l.levelid()}});
}

// Finds the row by levelid, userid and learninglangid of the given object and returns a fresh one
// with the level's columns joined in; nullptr when there is no progress row.
LevelObj* SqLiteService::getLevel(const LevelObj& l, QObject* parent)
{
    QSqlQuery q = run(kLevelJoin + QStringLiteral("WHERE levelid = :levelid AND userid = :userid "
                                                  "AND learninglangid = :learninglangid"),
                      {{"levelid", l.levelid()}, {"userid", l.userid()}, {"learninglangid", l.learninglangid()}});
    return firstObject<LevelObj>(q, parent);
}

QList<LevelObj*> SqLiteService::getLevels(int userId, int learningLangId, QObject* parent)
{
    // Progress rows only, without the columns of levels and in no promised order;
    // getLevelsResult() gives the joined and sorted list.
    QSqlQuery q = run(QStringLiteral("SELECT * FROM userlevels WHERE userid = :userid AND learninglangid = :learninglangid"),
                      {{"userid", userId}, {"learninglangid", learningLangId}});
    return objects<LevelObj>(q, parent);
}

// An empty list can mean either no progress rows or a failed query; callers that must tell them
// apart need another method.
QList<LevelObj*> SqLiteService::getLevelsResult(const UserObj& user, const langObje& lang, QObject* parent)
{
    try {
        QSqlQuery q = run(kLevelJoin + QStringLiteral("WHERE learninglangid = :learninglangid AND userid = :userid "
                                                      "ORDER BY levels.id ASC"),
                          {{"learninglangid", lang.id()}, {"userid", user.id}});
        return objects<LevelObj>(q, parent);
    } catch (const DbError&) {
        // The level list shows nothing rather than failing.
        return {};
    }
}

// Reads the progress row alone; use getLevel() where the columns of levels are needed too.
LevelObj* SqLiteService::getLevelbyId(int userId, int learningLangId, int levelId, QObject* parent)
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM userlevels WHERE userid = :userid "
                                     "AND learninglangid = :learninglangid AND levelid = :levelid"),
                      {{"userid", userId}, {"learninglangid", learningLangId}, {"levelid", levelId}});
    return firstObject<LevelObj>(q, parent);
}

LevelObj* SqLiteService::getlastOpenedLevel(const LevelObj& l, QObject* parent)
{
    // Descending order makes the first row the highest open level: with 1, 2 and 5 open it is 5.
    // With none open this throws instead of returning nullptr.
    QSqlQuery q = run(kLevelJoin + QStringLiteral("WHERE userid = :userid AND learninglangid = :learninglangid "
                                                  "AND isopen = 1 ORDER BY levels.id DESC"),
                      {{"userid", l.userid()}, {"learninglangid", l.learninglangid()}});
    return requiredObject<LevelObj>(q, parent, "no open level");
}

// Clears the mark on all of the learner's levels, across languages, and then sets it on one. The
// result is that of the second update: 0 when the target row is missing, in which case no level is
// active any more.
int SqLiteService::updateActiveLevel(const LevelObj& l)
{
    const int cleared = rowsChanged(
        run(QStringLiteral("UPDATE userlevels SET isactive = 0 WHERE userid = :userid"), {{"userid", l.userid()}}));
    // No row matched, so this learner has no progress rows and the second update could not match
    // either.
    if (cleared == 0)
        return 0;
    return rowsChanged(run(QStringLiteral("UPDATE userlevels SET isactive = 1 WHERE levelid = :levelid "
                                          "AND userid = :userid AND learninglangid = :learninglangid"),
                           {{"levelid", l.levelid()}, {"userid", l.userid()}, {"learninglangid", l.learninglangid()}}));
}

// Stores the code of the current game in the level's row. The return value is the connection's
// last insert id, not the number of rows changed.
qint64 SqLiteService::updateActiveGame(const LevelObj& l, const QString& code)
{
    return lastRowId(run(QStringLiteral("UPDATE userlevels SET activegame = :activegame WHERE userid = :userid "
                                        "AND learninglangid = :learninglangid AND levelid = :levelid"),
                         {{"activegame", code},
                          {"userid", l.userid()},
                          {"learninglangid", l.learninglangid()},
                          {"levelid", l.levelid()}}));
}

// Returns 1 whether or not a row matched; only a failing statement shows, as a DbError.
int SqLiteService::updatelastpart(const LevelObj& l, int part)
{
    run(QStringLiteral("UPDATE userlevels SET lastpart = :lastpart WHERE userid = :userid "
                       "AND learninglangid = :learninglangid AND levelid = :levelid"),
        {{"lastpart", part}, {"userid", l.userid()}, {"learninglangid", l.learninglangid()}, {"levelid", l.levelid()}});
    return 1;
}

// Sets only the finished mark; opening the following level is left to addNextLevel().
int SqLiteService::makeLevelComplated(const LevelObj& l)
{
    return rowsChanged(run(QStringLiteral("UPDATE userlevels SET iscomplate = 1 WHERE userid = :userid "
                                          "AND learninglangid = :learninglangid AND levelid = :levelid"),
                           {{"userid", l.userid()}, {"learninglangid", l.learninglangid()}, {"levelid", l.levelid()}}));
}

// Opens the level after the given one: for levelid 7 the row with 8. After the last level there is
// no such row and nothing changes, which the returned insert id does not reveal.
qint64 SqLiteService::addNextLevel(const LevelObj& l)
{
    return lastRowId(run(QStringLiteral("UPDATE userlevels SET isopen = 1 WHERE userid = :userid "
                                        "AND learninglangid = :learninglangid AND levelid = :levelid"),
                         {{"userid", l.userid()}, {"learninglangid", l.learninglangid()}, {"levelid", l.levelid() + 1}}));
}

// Closes the learner's levels in this one language; other languages stay as they are.
int SqLiteService::closeAll(const UserObj& user, int learningLangId)
{
    return rowsChanged(run(QStringLiteral("UPDATE userlevels SET isopen = 0 WHERE userid = :userid "
                                          "AND learninglangid = :learninglangid"),
                           {{"userid", user.id}, {"learninglangid", learningLangId}}));
}

// Opens a single level in addition to those already open; setOpenLevels() replaces the whole set.
int SqLiteService::openLevels(const UserObj& user, int levelId, int learningLangId)
{
    return rowsChanged(run(QStringLiteral("UPDATE userlevels SET isopen = 1 WHERE levelid = :levelid "
                                          "AND learninglangid = :learninglangid AND userid = :userid"),
                           {{"levelid", levelId}, {"learninglangid", learningLangId}, {"userid", user.id}}));
}

// Makes exactly the listed levels open. With 1 to 5 open and the list 1, 2, 3, levels 4 and 5 end
// up closed. An empty list closes all, and ids without a row are passed over.
void SqLiteService::setOpenLevels(const UserObj& user, int learningLangId, const QList<int>& levelIds)
{
    QSqlDatabase db = database();
    if (!db.transaction())
        fail(QStringLiteral("begin open levels"), db.lastError());
    try {
        // closeAll() and openLevels() fetch the same connection through database(), so their
        // updates belong to this transaction. Without it, a failure halfway would leave the
        // learner with levels closed.
        closeAll(user, learningLangId);
        for (int id : levelIds)
            openLevels(user, id, learningLangId);
        if (!db.commit())
            fail(QStringLiteral("commit open levels"), db.lastError());
    } catch (...) {
        db.rollback();
        throw;
    }
}

// ---------------------------------------------------------------------------
// Words

void SqLiteService::insertVukObject(const QList<vukObject>& words)
{
    // The whole batch goes in or none of it, so a lesson is never left with part of its words.
    QSqlDatabase db = database();
    if (!db.transaction())
        fail(QStringLiteral("begin words"), db.lastError());
    try {
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("INSERT INTO words (userid, wordlevel, wordID, mainword, learningword, ses, img, "
                                      "successpoint) VALUES (:userid, :wordlevel, :wordID, :mainword, :learningword, "
                                      ":ses, :img, :successpoint)")))
            fail(QStringLiteral("insert words"), q.lastError());
        for (const vukObject& w : words) {
            q.bindValue(QStringLiteral(":userid"), w.userid);
            q.bindValue(QStringLiteral(":wordlevel"), w.wordlevel);
            q.bindValue(QStringLiteral(":wordID"), w.wordID);
            q.bindValue(QStringLiteral(":mainword"), w.mainword);
            q.bindValue(QStringLiteral(":learningword"), w.learningword);
            q.bindValue(QStringLiteral(":ses"), w.ses);
            q.bindValue(QStringLiteral(":img"), w.img);
            q.bindValue(QStringLiteral(":successpoint"), w.successpoint);
            // The first word that fails ends the batch; the message names its wordID and the
            // rollback below removes those before it.
            if (!q.exec())
                fail(QStringLiteral("insert word %1").arg(w.wordID), q.lastError());
        }
        q.finish();
        if (!db.commit())
            fail(QStringLiteral("commit words"), db.lastError());
    } catch (...) {
        db.rollback();
        throw;
    }
}

// Both languages must be known: an unknown main language throws in getLangByID(), a missing
// learning language just below. The main language is read from the database by id, while the
// learning one comes with data.
QString SqLiteService::wordKeyOf(const ViewData& data)
{
    // Asked for without a parent, so the object belongs to this function and is freed on each way
    // out, the throw included.
    const std::unique_ptr<langObje> main(getLangByID(data.user().mainlang));
    if (!data.learnl())
        throw DbError(QStringLiteral("no learning language"));
    return wordKey(main->sortlang(), data.learnl()->sortlang(), data.lessonNo());
}

QList<vukObject> SqLiteService::getWordsResult(const ViewData& data)
{
    // Sorted by wordID, as in getWords(), so the n-th word here belongs to the n-th digit there.
    QSqlQuery q = run(QStringLiteral("SELECT * FROM words WHERE userid = :userid AND wordlevel = :wordlevel "
                                     "ORDER BY wordID"),
                      {{"userid", data.user().id}, {"wordlevel", wordKeyOf(data)}});
    return values<vukObject>(q);
}

// Joins the learner's points for a lesson into one text, a digit per word in wordID order: points
// 0, 4 and 2 give "042". The position tells which word a digit belongs to, so the sorting must
// stay.
WordsScore SqLiteService::getWords(const ViewData& data)
{
    WordsScore score;
    score.wordlevel = wordKeyOf(data);
    QSqlQuery q = run(QStringLiteral("SELECT successpoint FROM words WHERE userid = :userid AND wordlevel = :wordlevel "
                                     "ORDER BY wordID"),
                      {{"userid", data.user().id}, {"wordlevel", score.wordlevel}});
    score.statics = QStringLiteral("");
    while (q.next())
        score.statics += QString::number(q.value(0).toInt());
    q.finish();
    return score;
}

void SqLiteService::updatewords(const WordObj& w)
{
    // Points of 5 and above are silently not stored, which keeps them within the digits 0 to 4
    // that isScoreText() accepts.
    if (w.successpoint >= 5)
        return;
    run(QStringLiteral("UPDATE words SET successpoint = :successpoint WHERE userid = :userid AND wordID = :wordID "
                       "AND wordlevel = :wordlevel"),
        {{"successpoint", w.successpoint}, {"userid", w.userid}, {"wordID", w.wordID}, {"wordlevel", w.wordlevel}});
}

// Sets the points of one stored word. Returns 0 when the learner has no such word in this lesson;
// the word itself is not created.
int SqLiteService::senkronizeWords(const QString& wordlevel, int wordID, int score, int userId)
{
    return rowsChanged(run(QStringLiteral("UPDATE words SET successpoint = :successpoint WHERE userid = :userid "
                                          "AND wordlevel = :wordlevel AND wordID = :wordID"),
                           {{"successpoint", score}, {"userid", userId}, {"wordlevel", wordlevel}, {"wordID", wordID}}));
}

// Takes the level's own langid as the main language; use the other overload when the learner's
// main language has to be given.
int SqLiteService::removeDBVariables(const LevelObj& l) { return removeDBVariables(l, l.langid()); }

int SqLiteService::removeDBVariables(const LevelObj& l, int mainLangId)
{
    const std::unique_ptr<langObje> main(getLangByID(mainLangId));
    const std::unique_ptr<langObje> learning(getLangByID(l.learninglangid()));
    // Must be put together exactly as when the words were stored, or the DELETE matches nothing.
    // An unknown language throws above, before anything is deleted.
    const QString key = wordKey(main->sortlang(), learning->sortlang(), l.levelno());
    return rowsChanged(run(QStringLiteral("DELETE FROM words WHERE userid = :userid AND wordlevel = :wordlevel"),
                           {{"userid", l.userid()}, {"wordlevel", key}}));
}

// ---------------------------------------------------------------------------
// Contents

contentObje* SqLiteService::getVideo(const LevelObj& l, int mainLangId, QObject* parent)
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM contents WHERE learning_language_id = :learning_language_id "
                                     "AND level_id = :level_id AND type = :type AND main_language_id = :main_language_id"),
                      {{"learning_language_id", l.learninglangid()},
                       {"level_id", l.id()},
                       {"type", QStringLiteral("v")},
                       {"main_language_id", mainLangId}});
    // nullptr when this language pair has no video for the level. If several rows match, the first
    // one delivered is taken.
    return firstObject<contentObje>(q, parent);
}

contentObje* SqLiteService::getContentByContentId(int contentId, QObject* parent)
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM contents WHERE content_id = :content_id"), {{"content_id", contentId}});
    return firstObject<contentObje>(q, parent);
}

// Looks up one part of a lesson for a language pair; contents.level_id is compared with the
// level's levelno. Files whose contents table has no part column make this throw.
contentObje* SqLiteService::getContentByPart(const LevelObj& l, int part, int mainLangId, QObject* parent)
{
    QSqlQuery q = run(QStringLiteral("SELECT * FROM contents WHERE level_id = :level_id AND main_language_id = "
                                     ":main_language_id AND learning_language_id = :learning_language_id AND part = :part"),
                      {{"level_id", l.levelno()},
                       {"main_language_id", mainLangId},
                       {"learning_language_id", l.learninglangid()},
                       {"part", part}});
    return firstObject<contentObje>(q, parent);
}

// The content_id comes from the caller and replaces SQLite's automatic numbering. An id already in
// the table breaks the primary key and throws; use updateContents() for those. iscomplate is not
// listed, so a new row starts with the table's default of 0.
void SqLiteService::addContent(const contentObje& c)
{
    run(QStringLiteral("INSERT INTO contents (content_id, level_id, main_language_id, learning_language_id, url, name, "
                       "image, type, duraction, content, part, date_added, date_modified) VALUES (:content_id, "
                       ":level_id, :main_language_id, :learning_language_id, :url, :name, :image, :type, :duraction, "
                       ":content, :part, :date_added, :date_modified)"),
        {{"content_id", c.content_id()},
         {"level_id", c.level_id()},
         {"main_language_id", c.main_language_id()},
         {"learning_language_id", c.learning_language_id()},
         {"url", c.url()},
         {"name", c.name()},
         {"image", c.image()},
         {"type", c.type()},
         {"duraction", c.duraction()},
         {"content", c.content()},
         {"part", c.part()},
         {"date_added", c.date_added()},
         {"date_modified", c.date_modified()}});
}

// Finds the row by content_id and overwrites the listed columns, iscomplate included; level_id and
// type keep their values. An unknown id changes nothing and raises no error.
void SqLiteService::updateContents(const contentObje& c)
{
    run(QStringLiteral("UPDATE contents SET url = :url, content = :content, image = :image, part = :part, "
                       "main_language_id = :main_language_id, learning_language_id = :learning_language_id, "
                       "name = :name, duraction = :duraction, iscomplate = :iscomplate, date_added = :date_added, "
                       "date_modified = :date_modified WHERE content_id = :content_id"),
        {{"url", c.url()},
         {"content", c.content()},
         {"image", c.image()},
         {"part", c.part()},
         {"main_language_id", c.main_language_id()},
         {"learning_language_id", c.learning_language_id()},
         {"name", c.name()},
         {"duraction", c.duraction()},
         {"iscomplate", c.iscomplate()},
         {"date_added", c.date_added()},
         {"date_modified", c.date_modified()},
         {"content_id", c.content_id()}});
}
