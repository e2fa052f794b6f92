/*
 * Answers a web service's user commands over HTTP from an SQLite file, and can misbehave on demand
 * so that a client's error handling can be tried. Both URL styles lead to handleApi, which logs
 * the request, applies a fault if one is set, runs the handler that dispatch finds and passes its
 * JSON through an optional edit before sending it. Handlers read decoded form fields and keep
 * their state in the database, so a command sees what earlier commands or the direct setters
 * stored. The constructors open the database and register the routes; listen comes after them and
 * gives baseUrl its port.
 */
#include "StandInServer.h"
#include "StandInContent.h"
#include "StandInProviders.h"
#include "StandInScripted.h"
#include "StandInStream.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QPasswordDigestor>
#include <QPointer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Counts up for each server made in this process and is never lowered, so no two servers share a
// database connection name, even after one is gone.
int g_instances = 0;

// UTC in a fixed-width form, so stored times sort correctly as plain text.
QString now() { return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// The numeric reply members of a level row, in the order the replies list them.
const QStringList kLevelInts = {
    QStringLiteral("is_open"), QStringLiteral("is_active"), QStringLiteral("is_complate"),
    QStringLiteral("is_learned"), QStringLiteral("lastpart"), QStringLiteral("levelpoint"),
    QStringLiteral("video"), QStringLiteral("kesfet"), QStringLiteral("konus"),
    QStringLiteral("dinle"), QStringLiteral("oku"), QStringLiteral("yaz"),
};

// Many replies nest their members under "data", but not all: some handlers build a flat object or
// put "status" beside "data". The shape belongs to the command, so do not unify it.
QJsonObject wrapData(const QJsonObject& data) { return QJsonObject{{QStringLiteral("data"), data}}; }

QJsonObject statusData(bool ok) { return wrapData(QJsonObject{{QStringLiteral("status"), ok}}); }

// For message 4 the reply is {"data":{"status":false,"message":4}}. The numbers have a meaning
// only within one command; the same number stands for different refusals in cmdLogin2 and
// cmdForget.
QJsonObject failData(int message)
{
    return wrapData(QJsonObject{{QStringLiteral("status"), false}, {QStringLiteral("message"), message}});
}

// Blanks around the number are dropped. Missing, non-numeric and overflowing text all give 0, so a
// handler cannot tell these from a sent "0" unless it checks names() as well.
int toInt(const QString& s) { return s.trimmed().toInt(); }

} // namespace

// The first field of that name wins if a form repeats it. A missing field and a field sent empty
// both give an empty string; names() tells them apart.
QString StandInRequest::value(const QString& name) const
{
    for (const auto& f : fields)
        if (f.first == name)
            return f.second;
    return {};
}

// Keeps the order of the form and any repeated names.
QStringList StandInRequest::names() const
{
    QStringList n;
    for (const auto& f : fields)
        n << f.first;
    return n;
}

// The temporary directory is a member, so it is destroyed after the destructor body has closed the
// database file inside it.
StandInServer::StandInServer(QObject* parent) : QObject(parent)
{
    m_tempDir = std::make_unique<QTemporaryDir>();
    init(m_tempDir->path());
}

// Works in a directory the caller names, so accounts and progress stored there are found again by
// the next server that opens it.
StandInServer::StandInServer(const QString& dataDir, QObject* parent) : QObject(parent) { init(dataDir); }

StandInServer::~StandInServer()
{
    // Drops the waiting responders first, while the rest of the server still exists.
    m_stalled.clear();
    m_held.clear();
    {
        // The handle lives in its own block because removeDatabase needs every QSqlDatabase copy
        // of the connection to be gone; otherwise Qt warns that the connection is still in use.
        // The false keeps the lookup from opening a connection that is closed.
        QSqlDatabase d = QSqlDatabase::database(m_connection, false);
        d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// Shared by both constructors. The order matters: db() finds the connection by m_connection,
// createSchema needs it open, and the route handlers need the stream object and the tables.
void StandInServer::init(const QString& dataDir)
{
    m_stream = new StandInStream(this);
    m_dataDir = dataDir;
    // SQLite creates a missing database file but not missing directories.
    QDir().mkpath(dataDir);
    m_connection = QStringLiteral("standin-%1").arg(++g_instances);
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    d.setDatabaseName(QDir(dataDir).filePath(QStringLiteral("standin.sqlite")));
    // A failed open only warns and construction goes on; the queries then fail one by one, and
    // most handlers answer with a false status or an empty list.
    if (!d.open())
        qWarning("stand-in: cannot open its database: %s", qPrintable(d.lastError().text()));
    createSchema();
    installUserApi();
    // Other modules register their routes here, one line each.
    installContentRoutes(*this);
    installScriptedRoutes(*this);
    installProviderRoutes(*this);
}

// Looks the connection up by name at each call instead of keeping a handle in a member, which
// would still be alive when the destructor removes the connection.
QSqlDatabase StandInServer::db() const { return QSqlDatabase::database(m_connection); }

// Runs at each start. IF NOT EXISTS keeps the rows of an existing file, but it also means that a
// column added here does not reach a table that already exists. Other methods depend on the keys:
// addClass on UNIQUE(user_id, lang_id), setLevel and setStsResult on their tables' primary keys.
void StandInServer::createSchema()
{
    const char* statements[] = {
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT, "
        "salt BLOB, passhash TEXT, usertype TEXT, socialid TEXT, usercode TEXT, name TEXT, surname TEXT, "
        "mainlang INTEGER DEFAULT 1, puan INTEGER DEFAULT 0, langcoin INTEGER DEFAULT 200, os TEXT, "
        "device TEXT, date_added TEXT)",
        "CREATE TABLE IF NOT EXISTS classes (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER, "
        "lang_id INTEGER, date_added TEXT, UNIQUE(user_id, lang_id))",
        "CREATE TABLE IF NOT EXISTS levels (customer_id INTEGER, lang_id INTEGER, level_id INTEGER, "
        "is_open INTEGER DEFAULT 0, is_active INTEGER DEFAULT 0, is_complate INTEGER DEFAULT 0, "
        "is_learned INTEGER DEFAULT 0, lastpart INTEGER DEFAULT 0, levelpoint INTEGER DEFAULT 0, "
        "wordstatics TEXT DEFAULT '', wordlevel TEXT DEFAULT '', video INTEGER DEFAULT 0, "
        "kesfet INTEGER DEFAULT 0, konus INTEGER DEFAULT 0, dinle INTEGER DEFAULT 0, oku INTEGER DEFAULT 0, "
        "yaz INTEGER DEFAULT 0, date_added TEXT, date_updated TEXT, "
        "PRIMARY KEY(customer_id, lang_id, level_id))",
        "CREATE TABLE IF NOT EXISTS contents (content_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "content_type TEXT, content TEXT, name TEXT, url TEXT, part INTEGER DEFAULT 0, level INTEGER, "
        "main_language_id INTEGER, learning_language_id INTEGER, date_added TEXT, date_modified TEXT)",
        "CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY AUTOINCREMENT, userid INTEGER, "
        "langid INTEGER, message TEXT, date_added TEXT)",
        "CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY AUTOINCREMENT, message TEXT, "
        "learninglang INTEGER, level INTEGER, userid INTEGER, sira INTEGER, date_added TEXT)",
        "CREATE TABLE IF NOT EXISTS sts_results (userid INTEGER, langid INTEGER, part INTEGER, "
        "date_added TEXT, PRIMARY KEY(userid, langid))",
    };
    QSqlQuery q(db());
    for (const char* s : statements)
        if (!q.exec(QString::fromLatin1(s)))
            qWarning("stand-in: schema: %s", qPrintable(q.lastError().text()));
}

// Returns the port in use, or 0 if the address is not a loopback one or the port cannot be bound.
// Passing port 0 lets the system pick a free port, so callers should read the result rather than
// assume the number they gave.
quint16 StandInServer::listen(quint16 port, const QHostAddress& address)
{
    if (!address.isLoopback())
        return 0;
    m_address = address;
    m_port = m_http.listen(address, port);
    return m_port;
}

// Ends with a slash, which the other base methods and scriptedBase count on when they append their
// paths. The port is known only after listen.
QString StandInServer::baseUrl() const
{
    return QStringLiteral("http://%1:%2/").arg(m_address.isNull() ? QStringLiteral("127.0.0.1") : m_address.toString()).arg(m_port);
}

// Ends in the middle of the query value, so a client appends just the command: "getlevel"
// completes it to route=api/user/getlevel.
QString StandInServer::consumerBase() const { return baseUrl() + QStringLiteral("index.php?route=api/user/"); }

QString StandInServer::corporateBase() const { return baseUrl() + QStringLiteral("kurumsal/index.php/user/"); }

// One line per request, oldest first, such as "getclasses user_id=7". Values are shown decoded and
// not escaped again, so a value that contains "&" reads like two pairs; use lastRequest for exact
// fields. A request without fields leaves a blank after the command.
QStringList StandInServer::requestLog() const
{
    QStringList out;
    for (const StandInRequest& r : m_log) {
        QStringList pairs;
        for (const auto& f : r.fields)
            pairs << f.first + QLatin1Char('=') + f.second;
        out << r.command + QLatin1Char(' ') + pairs.join(QLatin1Char('&'));
    }
    return out;
}

// Searches from the newest entry back. An empty command matches any request, and nullopt means
// that nothing matched. The result is a copy, so later requests do not change it.
std::optional<StandInRequest> StandInServer::lastRequest(const QString& command) const
{
    for (auto it = m_log.crbegin(); it != m_log.crend(); ++it)
        if (command.isEmpty() || it->command == command)
            return *it;
    return std::nullopt;
}

int StandInServer::requestCount(const QString& command) const
{
    int n = 0;
    for (const StandInRequest& r : m_log)
        if (command.isEmpty() || r.command == command)
            ++n;
    return n;
}

// One fault per command; a new one replaces the old. An empty command sets the default for
// commands without an entry of their own. The fault stays until it is replaced or clearFaults
// runs, so it hits repeated requests too.
void StandInServer::setFault(Fault fault, const QString& command) { m_faults.insert(command, fault); }

void StandInServer::clearFaults() { m_faults.clear(); }

// Stores a function that may change the reply of one command before it is sent. Passing an empty
// function removes the edit.
void StandInServer::setReplyEdit(const QString& command, ReplyEdit edit)
{
    if (edit)
        m_replyEdits.insert(command, std::move(edit));
    else
        m_replyEdits.remove(command);
}

// A command's own entry comes before the default, even if that entry is None. With the default at
// Drop and "login2" at None, login2 is answered normally and the other commands are dropped.
StandInServer::Fault StandInServer::faultFor(const QString& command) const
{
    if (m_faults.contains(command) && !command.isEmpty())
        return m_faults.value(command);
    return m_faults.value(QString(), Fault::None);
}

// Returns true once the request has been dealt with. The caller must then leave the responder
// alone, since some cases have moved it away. On false the responder is untouched and the caller
// still has to answer.
bool StandInServer::answerFault(const QString& command, QHttpServerResponder& responder, const QUrl& requestUrl)
{
    switch (faultFor(command)) {
    case Fault::None:
    case Fault::Hold: // only the web service's own commands are held
        return false;
    case Fault::Stall: {
        // The request is neither answered nor closed. The shared pointer in m_stalled keeps the
        // responder alive, so the client waits until it gives up or the server is destroyed.
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        m_stalled.append(held);
        if (QTcpSocket* socket = held->socket()) {
            // The handler holds only a weak pointer, so m_stalled stays the owner and clearing
            // that list really frees the responder. The lock inside keeps the object alive while
            // it is taken off the list.
            std::weak_ptr<QHttpServerResponder> weak = held;
            connect(socket, &QTcpSocket::disconnected, this, [this, weak] {
                if (auto p = weak.lock())
                    m_stalled.removeAll(p);
            });
        }
        return true;
    }
    case Fault::Drop:
        // Aborting closes the connection at once, so the client sees it break without a status
        // line.
        if (QTcpSocket* socket = responder.socket())
            socket->abort();
        return true;
    case Fault::HtmlError:
        responder.write(QByteArrayLiteral("<html><head><title>500 Internal Server Error</title></head>"
                                          "<body><h1>Internal Server Error</h1></body></html>"),
                        QByteArrayLiteral("text/html"), QHttpServerResponder::StatusCode::InternalServerError);
        return true;
    case Fault::EmptyBody:
        // A success status with nothing in the body, for clients that parse without checking for
        // empty data.
        responder.write(QByteArray(), QByteArrayLiteral("text/plain"), QHttpServerResponder::StatusCode::Ok);
        return true;
    case Fault::Redirect: {
        // The path starts with a slash, which mid(1) removes, so m_redirectTarget has to end with
        // one: "/index.php" is appended as "index.php". The query goes along still encoded,
        // because the route style carries its command there.
        QString target = m_redirectTarget + requestUrl.path().mid(1);
        if (requestUrl.hasQuery())
            target += QLatin1Char('?') + requestUrl.query(QUrl::FullyEncoded);
        // Status 307 tells the client to repeat the same method and body at the new place, so a
        // POST stays a POST.
        responder.writeStatusLine(QHttpServerResponder::StatusCode::TemporaryRedirect);
        responder.writeHeader("Location", target.toUtf8());
        // Tells the client that no body follows, so it does not wait for one on an open
        // connection.
        responder.writeHeader("Content-Length", "0");
        responder.writeBody(QByteArray());
        return true;
    }
    case Fault::Flood:
        StandInStream::writeHead(responder, QHttpServerResponder::StatusCode::Ok, "application/json", -1);
        // The body is m_floodBytes of blanks, made in pieces as the stream asks for them instead
        // of being held in memory whole. Blanks are legal white space in JSON, so a parser finds
        // no wrong character but no value either. The responder is moved into the stream.
        m_stream->send(std::move(responder), m_floodBytes,
                       [](qint64, qint64 max) { return QByteArray(int(max), ' '); }, true);
        return true;
    case Fault::NotJson:
        // Text in the style of a PHP notice with a success status: the client can detect it only
        // by the content type or by failing to parse it.
        responder.write(QByteArrayLiteral("<b>Notice</b>: Undefined index: route in index.php on line 12"),
                        QByteArrayLiteral("text/html"), QHttpServerResponder::StatusCode::Ok);
        return true;
    }
    // Each case above returns, so only a value without a case gets here, and it counts as no
    // fault.
    return false;
}

// Decodes a URL-encoded form into pairs, keeping their order and any repeated names.
// "a=1+2&b=%2B&c" gives a = "1 2", b = "+" and c = "". Text without "=" becomes a name with an
// empty value, and empty pieces, as in "a=1&&b=2", are skipped.
QList<QPair<QString, QString>> StandInServer::parseForm(const QByteArray& body)
{
    QList<QPair<QString, QString>> out;
    if (body.isEmpty())
        return out;
    for (QByteArray pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // Must come before the percent decoding: a plus sign that belongs to the data arrives as
        // %2B and would otherwise turn into a blank. Splitting at "&" and "=" before decoding
        // protects %26 and %3D in the same way.
        pair.replace('+', ' ');
        // Only the first "=" separates, so "x=a=b" gives x the value "a=b".
        const int eq = pair.indexOf('=');
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        out.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
    }
    return out;
}

// Registers the two URL styles of the same commands: one names the command in the route query
// value, the other in the path. Both end in handleApi, and the style is recorded so that a test
// can tell which one the client used.
void StandInServer::installUserApi()
{
    m_http.route(QStringLiteral("/index.php"), [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        const QString route = request.query().queryItemValue(QStringLiteral("route"), QUrl::FullyDecoded);
        const QString prefix = QStringLiteral("api/user/");
        // A request refused here never reaches handleApi, so it is missing from the log and is not
        // subject to faults.
        if (!route.startsWith(prefix)) {
            responder.write(QJsonDocument(failData(0)), QHttpServerResponder::StatusCode::NotFound);
            return;
        }
        handleApi(route.mid(prefix.size()), QStringLiteral("route"), request, std::move(responder));
    });
    m_http.route(QStringLiteral("/kurumsal/index.php/user/<arg>"),
                 [this](const QString& command, const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                     handleApi(command, QStringLiteral("path"), request, std::move(responder));
                 });
}

// The common path of both URL styles. It takes over the responder and either answers, hands it to
// a fault or parks it in m_held.
void StandInServer::handleApi(const QString& command, const QString& style, const QHttpServerRequest& request,
                              QHttpServerResponder&& responder)
{
    StandInRequest r;
    r.command = command;
    r.style = style;
    // The enum key is written like "Post"; the log keeps it as "POST".
    r.method = QString::fromLatin1(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(
                                       int(request.method())))
                   .toUpper();
    r.body = request.body();
    r.fields = parseForm(r.body);
    // Logged before the faults, so tests can count attempts that got no proper answer.
    m_log.append(r);

    // Hold is handled here and not in answerFault because a held request needs its parsed form
    // later. dispatch has not run yet, so the database stays unchanged until releaseHeld.
    if (faultFor(command) == Fault::Hold) {
        m_held.append(Held{r, std::make_shared<QHttpServerResponder>(std::move(responder))});
        return;
    }
    if (answerFault(command, responder, request.url()))
        return;
    // dispatch writes the status only when it refuses an unknown command, so it has to start at
    // 200.
    int status = 200;
    QJsonObject reply = dispatch(command, r, status);
    // Commands without an edit give an empty function, which tests false. An edit can change the
    // JSON but not the HTTP status.
    if (const ReplyEdit edit = m_replyEdits.value(command))
        edit(reply);
    responder.write(QJsonDocument(reply), QHttpServerResponder::StatusCode(status));
}

// Answers the held requests in the order they arrived and returns how many there were, 0 if none.
// The replies are worked out now, so they show the database as it is at release, including changes
// made by requests earlier in the same batch. The Hold fault itself stays set.
int StandInServer::releaseHeld()
{
    // Emptying the member first means that a request held from now on goes into a fresh list and
    // waits for the next release.
    const QList<Held> held = std::exchange(m_held, {});
    for (const Held& h : held) {
        int status = 200;
        const QJsonObject reply = dispatch(h.request.command, h.request, status);
        h.responder->write(QJsonDocument(reply), QHttpServerResponder::StatusCode(status));
    }
    return int(held.size());
}

// Finds the handler by exact, case-sensitive command name. An unknown name gives 404. A known
// command that fails keeps status 200 and reports the failure in its JSON, so clients have to read
// the body.
QJsonObject StandInServer::dispatch(const QString& command, const StandInRequest& r, int& status)
{
    using Handler = QJsonObject (StandInServer::*)(const StandInRequest&);
    // Built once on first use. A new command needs an entry here; both URL styles then reach it
    // without further changes.
    static const QHash<QString, Handler> handlers = {
        {QStringLiteral("checksocial"), &StandInServer::cmdCheckSocial},
        {QStringLiteral("login2"), &StandInServer::cmdLogin2},
        {QStringLiteral("register"), &StandInServer::cmdRegister},
        {QStringLiteral("forget"), &StandInServer::cmdForget},
        {QStringLiteral("updateuserclass"), &StandInServer::cmdUpdateUserClass},
        {QStringLiteral("addnewdemolang"), &StandInServer::cmdAddNewDemoLang},
        {QStringLiteral("getclasses"), &StandInServer::cmdGetClasses},
        {QStringLiteral("getuserlevels"), &StandInServer::cmdGetUserLevels},
        {QStringLiteral("getlevel"), &StandInServer::cmdGetLevel},
        {QStringLiteral("updatelevel"), &StandInServer::cmdUpdateLevel},
        {QStringLiteral("bakiyeguncelle"), &StandInServer::cmdBakiyeGuncelle},
        {QStringLiteral("getcontent"), &StandInServer::cmdGetContent},
        {QStringLiteral("getlessoncontents"), &StandInServer::cmdGetLessonContents},
        {QStringLiteral("changepassword"), &StandInServer::cmdChangePassword},
        {QStringLiteral("writeus"), &StandInServer::cmdWriteUs},
        {QStringLiteral("report"), &StandInServer::cmdReport},
        {QStringLiteral("getstsresult"), &StandInServer::cmdGetStsResult},
        {QStringLiteral("addstsresult"), &StandInServer::cmdAddStsResult},
    };
    const auto it = handlers.constFind(command);
    if (it == handlers.constEnd()) {
        status = 404;
        return failData(0);
    }
    return (this->*(it.value()))(r);
}

// ---- accounts ----------------------------------------------------------------

QString StandInServer::hashPassword(const QString& password, const QByteArray& salt) const
{
    // PBKDF2 with SHA-256, 2000 rounds and 32 bytes of output, stored as 64 hex digits. These
    // settings are not stored beside the hash, so changing any of them makes the passwords in
    // existing files fail.
    return QString::fromLatin1(
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, 2000, 32).toHex());
}

// Makes a new salt each time, so setting the same password again still changes the stored hash.
void StandInServer::setPassword(int userId, const QString& password)
{
    QByteArray salt(16, Qt::Uninitialized);
    // Four 32-bit numbers fill exactly the 16 bytes of the salt, which start out uninitialized.
    // Keep the two sizes in step.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), 4);
    QSqlQuery q(db());
    q.prepare(QStringLiteral("UPDATE accounts SET salt = ?, passhash = ? WHERE id = ?"));
    q.addBindValue(salt);
    q.addBindValue(hashPassword(password, salt));
    q.addBindValue(userId);
    q.exec();
}

// An unknown account and a wrong password both give false.
bool StandInServer::checkPassword(int userId, const QString& password) const
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT salt, passhash FROM accounts WHERE id = ?"));
    q.addBindValue(userId);
    if (!q.exec() || !q.next())
        return false;
    const QByteArray salt = q.value(0).toByteArray();
    const QString stored = q.value(1).toString();
    // An account made without a password has no hash; the empty check refuses it whatever password
    // is tried.
    return !stored.isEmpty() && hashPassword(password, salt) == stored;
}

// Stores an account with its optional password and classes and returns its id, or 0 if the insert
// fails. Ids start at 1, so 0 is never a real one. It does not look for an existing account with
// the same email; cmdRegister does that before it calls.
int StandInServer::addAccount(const StandInAccount& a)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO accounts (email, usertype, socialid, name, surname, mainlang, puan, "
                             "langcoin, date_added) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Values are bound by position, so these calls must follow the column list of the statement.
    q.addBindValue(a.email);
    q.addBindValue(a.usertype);
    q.addBindValue(a.socialId);
    q.addBindValue(a.name);
    q.addBindValue(a.surname);
    q.addBindValue(a.mainlang);
    q.addBindValue(a.puan);
    q.addBindValue(a.langcoin);
    q.addBindValue(now());
    if (!q.exec()) {
        qWarning("stand-in: account insert: %s", qPrintable(q.lastError().text()));
        return 0;
    }
    const int id = q.lastInsertId().toInt();
    QSqlQuery c(db());
    c.prepare(QStringLiteral("UPDATE accounts SET usercode = ? WHERE id = ?"));
    // The code is derived from the id, which exists only after the insert, hence a second
    // statement. Id 7 gets the code 100007.
    c.addBindValue(QString::number(100000 + id));
    c.addBindValue(id);
    c.exec();
    if (!a.password.isEmpty())
        setPassword(id, a.password);
    for (int lang : a.classLangs)
        addClass(id, lang);
    return id;
}

// Returns the id of the class for this user and language, creating it if needed. Calling it again
// gives the same id, and 0 means failure. It does not check that the user exists; the command
// handlers do that or have just created the account.
int StandInServer::addClass(int userId, int langId)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO classes (user_id, lang_id, date_added) VALUES (?, ?, ?)"));
    q.addBindValue(userId);
    q.addBindValue(langId);
    q.addBindValue(now());
    q.exec();
    QSqlQuery s(db());
    // The id is read back because an ignored insert creates no row, and the last insert id would
    // then belong to something else.
    s.prepare(QStringLiteral("SELECT id FROM classes WHERE user_id = ? AND lang_id = ?"));
    s.addBindValue(userId);
    s.addBindValue(langId);
    return s.exec() && s.next() ? s.value(0).toInt() : 0;
}

// Finds only accounts of type 'form', so a social account with the same email neither blocks a
// registration nor accepts a password login. Case is ignored for ASCII letters, which is what
// lower() in SQLite folds, and blanks around the given email are dropped.
std::optional<int> StandInServer::accountByEmail(const QString& email) const
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT id FROM accounts WHERE lower(email) = lower(?) AND usertype = 'form'"));
    q.addBindValue(email.trimmed());
    if (q.exec() && q.next())
        return q.value(0).toInt();
    return std::nullopt;
}

// Builds the account part of a reply. It is empty if there is no such account, and several
// handlers use that as their test for a known user.
QJsonObject StandInServer::customerJson(int userId) const
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT id, email, name, surname, usercode, puan, langcoin, mainlang FROM accounts "
                             "WHERE id = ?"));
    q.addBindValue(userId);
    if (!q.exec() || !q.next())
        return {};
    // The account's code is a JSON number, as every code the service sends
    // (state files of older runs hold a text code).
    bool numeric = false;
    // A stored "100007" is sent as the number 100007. Text that is not a number, on the account
    // with id 7, is replaced by 100000 + 7, the same value addAccount would have given it.
    qint64 code = q.value(4).toLongLong(&numeric);
    if (!numeric)
        code = 100000 + q.value(0).toInt();
    // The real service also carries the password here; the stand-in sends a
    // placeholder so tests can see the client leaves it alone.
    return QJsonObject{
        {QStringLiteral("OgrenciID"), q.value(0).toInt()},
        {QStringLiteral("Email"), q.value(1).toString()},
        {QStringLiteral("Adi"), q.value(2).toString()},
        {QStringLiteral("Soyadi"), q.value(3).toString()},
        {QStringLiteral("TCKimlikNo"), code},
        {QStringLiteral("puan"), q.value(5).toInt()},
        {QStringLiteral("langcoin"), q.value(6).toInt()},
        {QStringLiteral("mainlang"), q.value(7).toInt()},
        {QStringLiteral("Parola"), QStringLiteral("not-a-password")},
    };
}

// Lists a user's classes in the order they were created. The object carries neither "status" nor
// the "data" wrapper, so each caller adds what its own reply needs. An unknown user gives an empty
// list and a total of 0.
QJsonObject StandInServer::classesJson(int userId) const
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT id, lang_id FROM classes WHERE user_id = ? ORDER BY id"));
    q.addBindValue(userId);
    QJsonArray list;
    if (q.exec())
        while (q.next())
            list.append(QJsonObject{{QStringLiteral("SinifID"), q.value(0).toInt()},
                                    {QStringLiteral("ogrenimDili"), q.value(1).toInt()}});
    return QJsonObject{{QStringLiteral("classes"), list}, {QStringLiteral("totalclass"), list.size()}};
}

// Signs in or signs up in one call, and "action" in the reply says which happened. A known account
// gets its classes and customer data under "data". An unknown one is created without a password or
// class, and its id and code stand at the top level.
QJsonObject StandInServer::cmdCheckSocial(const StandInRequest& r)
{
    const QString socialId = r.value(QStringLiteral("usercode"));
    const QString type = r.value(QStringLiteral("usertype"));
    QSqlQuery q(db());
    // Id and type must both match, so the same id under another type is a different account. The
    // last condition keeps an empty id from matching form accounts, which may have none.
    q.prepare(QStringLiteral("SELECT id FROM accounts WHERE socialid = ? AND usertype = ? AND socialid <> ''"));
    q.addBindValue(socialId);
    q.addBindValue(type);
    if (q.exec() && q.next()) {
        const int id = q.value(0).toInt();
        QJsonObject data = classesJson(id);
        data.insert(QStringLiteral("customer"), customerJson(id));
        return QJsonObject{{QStringLiteral("action"), QStringLiteral("login")}, {QStringLiteral("data"), data}};
    }
    StandInAccount a;
    a.email = r.value(QStringLiteral("email"));
    a.usertype = type;
    a.socialId = socialId;
    const QString name = r.value(QStringLiteral("name")).trimmed();
    // Splits at the last blank, so all but the last word go to the first name: "Anna Maria Test"
    // gives "Anna Maria" and "Test". A single word leaves the surname empty.
    const int blank = name.lastIndexOf(QLatin1Char(' '));
    a.name = blank < 0 ? name : name.left(blank);
    a.surname = blank < 0 ? QString() : name.mid(blank + 1);
    const int id = addAccount(a);
    QSqlQuery u(db());
    u.prepare(QStringLiteral("UPDATE accounts SET os = ?, device = ? WHERE id = ?"));
    u.addBindValue(r.value(QStringLiteral("os")));
    u.addBindValue(r.value(QStringLiteral("device")));
    u.addBindValue(id);
    u.exec();
    return QJsonObject{{QStringLiteral("action"), QStringLiteral("register")},
                       {QStringLiteral("userid"), id},
                       {QStringLiteral("usercode"), customerJson(id).value(QStringLiteral("TCKimlikNo"))}};
}

// Refuses with 1 for a missing email, 2 for a missing password, 4 for an unknown account and 3 for
// a wrong password, checked in that order. An email of blanks passes the first check, is trimmed
// in accountByEmail and ends as 4.
QJsonObject StandInServer::cmdLogin2(const StandInRequest& r)
{
    const QString email = r.value(QStringLiteral("email"));
    const QString password = r.value(QStringLiteral("password"));
    if (email.isEmpty())
        return failData(1);
    if (password.isEmpty())
        return failData(2);
    const auto id = accountByEmail(email);
    if (!id)
        return failData(4);
    if (!checkPassword(*id, password))
        return failData(3);
    QJsonObject data = classesJson(*id);
    data.insert(QStringLiteral("status"), true);
    data.insert(QStringLiteral("customer"), customerJson(*id));
    return wrapData(data);
}

// Creates a form account with its first class. Unlike cmdLogin2 it sends its members at the top
// level without "data", in refusals too.
QJsonObject StandInServer::cmdRegister(const StandInRequest& r)
{
    const QString email = r.value(QStringLiteral("email")).trimmed();
    const QString password = r.value(QStringLiteral("password"));
    auto refuse = [](int message) {
        return QJsonObject{{QStringLiteral("status"), false}, {QStringLiteral("message"), message}};
    };
    // The numbers differ from those of cmdLogin2: 1 is an email already taken, 2 one that is empty
    // or lacks "@", and 3 a missing password. A taken email is reported even if the password is
    // missing as well.
    if (accountByEmail(email))
        return refuse(1);
    if (email.isEmpty() || !email.contains(QLatin1Char('@')))
        return refuse(2);
    if (password.isEmpty())
        return refuse(3);
    StandInAccount a;
    a.email = email;
    a.password = password;
    a.mainlang = toInt(r.value(QStringLiteral("mainlang")));
    const int id = addAccount(a);
    // addAccount does not store these two fields, so they are filled in afterwards.
    QSqlQuery u(db());
    u.prepare(QStringLiteral("UPDATE accounts SET os = ?, device = ? WHERE id = ?"));
    u.addBindValue(r.value(QStringLiteral("os")));
    u.addBindValue(r.value(QStringLiteral("device")));
    u.addBindValue(id);
    u.exec();
    const int classId = addClass(id, toInt(r.value(QStringLiteral("dil"))));
    return QJsonObject{{QStringLiteral("status"), true},
                       {QStringLiteral("userid"), id},
                       {QStringLiteral("usercode"), customerJson(id).value(QStringLiteral("TCKimlikNo"))},
                       {QStringLiteral("classid"), classId}};
}

// Only tells whether a form account with this email exists: 2 for a blank email, 1 for an unknown
// one. Nothing is sent and the password stays as it is.
QJsonObject StandInServer::cmdForget(const StandInRequest& r)
{
    const QString email = r.value(QStringLiteral("email"));
    if (email.trimmed().isEmpty())
        return failData(2);
    if (!accountByEmail(email))
        return failData(1);
    return statusData(true);
}

// Sets the user's main language and makes sure a class exists for the learning language. An
// existing class is reused, so repeating the request returns the same class_id.
QJsonObject StandInServer::cmdUpdateUserClass(const StandInRequest& r)
{
    const int userId = toInt(r.value(QStringLiteral("userid")));
    QSqlQuery u(db());
    u.prepare(QStringLiteral("UPDATE accounts SET mainlang = ? WHERE id = ?"));
    u.addBindValue(toInt(r.value(QStringLiteral("mainlang"))));
    u.addBindValue(userId);
    u.exec();
    // SQLite counts matched rows even if the value stays the same, so this is a test for an
    // unknown user and not for an unchanged language. A failed statement reports -1 and is caught
    // too.
    if (u.numRowsAffected() < 1)
        return statusData(false);
    const int classId = addClass(userId, toInt(r.value(QStringLiteral("learninglang"))));
    return wrapData(QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("class_id"), classId}});
}

// Like cmdUpdateUserClass, but it leaves the main language alone and reads other field names:
// user_id and learning_language_id.
QJsonObject StandInServer::cmdAddNewDemoLang(const StandInRequest& r)
{
    const int userId = toInt(r.value(QStringLiteral("user_id")));
    if (customerJson(userId).isEmpty())
        return statusData(false);
    const int classId = addClass(userId, toInt(r.value(QStringLiteral("learning_language_id"))));
    return wrapData(QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("class_id"), classId}});
}

// The status is true for an unknown user too; the list is then empty.
QJsonObject StandInServer::cmdGetClasses(const StandInRequest& r)
{
    QJsonObject data = classesJson(toInt(r.value(QStringLiteral("user_id"))));
    data.insert(QStringLiteral("status"), true);
    return wrapData(data);
}

// Sends the stored levels of one language together with the user's balance and name. "status"
// stands beside "data" here, not inside it, and an unknown user gets an empty "data" object.
QJsonObject StandInServer::cmdGetUserLevels(const StandInRequest& r)
{
    const int userId = toInt(r.value(QStringLiteral("userid")));
    const int langId = toInt(r.value(QStringLiteral("langid")));
    const QJsonObject customer = customerJson(userId);
    if (customer.isEmpty())
        return QJsonObject{{QStringLiteral("status"), false}, {QStringLiteral("data"), QJsonObject{}}};
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT * FROM levels WHERE customer_id = ? AND lang_id = ? ORDER BY level_id"));
    q.addBindValue(userId);
    q.addBindValue(langId);
    QJsonArray levels;
    if (q.exec())
        while (q.next()) {
            const QSqlRecord rec = q.record();
            QJsonObject e{{QStringLiteral("customer_id"), rec.value(QStringLiteral("customer_id")).toInt()},
                          {QStringLiteral("level_id"), rec.value(QStringLiteral("level_id")).toInt()},
                          {QStringLiteral("lang_id"), rec.value(QStringLiteral("lang_id")).toInt()},
                          {QStringLiteral("wordstatics"), rec.value(QStringLiteral("wordstatics")).toString()},
                          {QStringLiteral("date_added"), rec.value(QStringLiteral("date_added")).toString()},
                          {QStringLiteral("date_updated"), rec.value(QStringLiteral("date_updated")).toString()}};
            // The listed columns go out as numbers. The wordlevel column is stored but not part of
            // this reply.
            for (const QString& k : kLevelInts)
                e.insert(k, rec.value(k).toInt());
            levels.append(e);
        }
    const QJsonObject user{{QStringLiteral("customer_id"), userId},
                           {QStringLiteral("puan"), customer.value(QStringLiteral("puan"))},
                           {QStringLiteral("email"), customer.value(QStringLiteral("Email"))},
                           {QStringLiteral("langcoin"), customer.value(QStringLiteral("langcoin"))},
                           {QStringLiteral("username"),
                            (customer.value(QStringLiteral("Adi")).toString() + QLatin1Char(' ')
                             + customer.value(QStringLiteral("Soyadi")).toString())
                                .trimmed()}};
    return QJsonObject{{QStringLiteral("status"), true},
                       {QStringLiteral("data"), QJsonObject{{QStringLiteral("levels"), levels},
                                                            {QStringLiteral("user"), user}}}};
}

// Sends the ids of the open levels of a class as a bare array under "data", without a status. The
// join turns the class into its language, and the user id must own the class, so a wrong pair
// gives an empty array.
QJsonObject StandInServer::cmdGetLevel(const StandInRequest& r)
{
    const int classId = toInt(r.value(QStringLiteral("class_id")));
    const int userId = toInt(r.value(QStringLiteral("user_id")));
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT l.level_id FROM levels l JOIN classes c ON c.user_id = l.customer_id AND "
                             "c.lang_id = l.lang_id WHERE c.id = ? AND c.user_id = ? AND l.is_open = 1 "
                             "ORDER BY l.level_id"));
    q.addBindValue(classId);
    q.addBindValue(userId);
    QJsonArray ids;
    if (q.exec())
        while (q.next())
            ids.append(q.value(0).toInt());
    return QJsonObject{{QStringLiteral("data"), ids}};
}

// Creates the level if it is missing, then changes just the given fields. The ignored insert
// leaves an existing row as it is, so its date_added survives, while a new row starts with the
// column defaults.
void StandInServer::setLevel(int userId, int langId, int levelId, const QVariantMap& fields)
{
    QSqlQuery ins(db());
    ins.prepare(QStringLiteral("INSERT OR IGNORE INTO levels (customer_id, lang_id, level_id, date_added, "
                               "date_updated) VALUES (?, ?, ?, ?, ?)"));
    ins.addBindValue(userId);
    ins.addBindValue(langId);
    ins.addBindValue(levelId);
    ins.addBindValue(now());
    ins.addBindValue(now());
    ins.exec();
    // Column names cannot be bound as values and are written into the SQL text, so only names from
    // this list are let through; other keys are skipped. Names added to kLevelInts must therefore
    // exist as columns of levels.
    static const QStringList allowed = kLevelInts + QStringList{QStringLiteral("wordstatics"),
                                                                QStringLiteral("wordlevel"),
                                                                QStringLiteral("date_added"),
                                                                QStringLiteral("date_updated")};
    QStringList sets;
    QVariantList values;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!allowed.contains(it.key()))
            continue;
        // Names and values are appended together so that the placeholders line up. For is_open = 1
        // and an unknown key the statement sets "is_open = ?, date_updated = ?" with the values 1
        // and the current time.
        sets << it.key() + QStringLiteral(" = ?");
        values << it.value();
    }
    // A caller may give its own time, for example to make a level look old. Either way
    // date_updated is in the list, so the SET part is never empty.
    if (!fields.contains(QStringLiteral("date_updated"))) {
        sets << QStringLiteral("date_updated = ?");
        values << now();
    }
    QSqlQuery up(db());
    up.prepare(QStringLiteral("UPDATE levels SET %1 WHERE customer_id = ? AND lang_id = ? AND level_id = ?")
                   .arg(sets.join(QStringLiteral(", "))));
    for (const QVariant& v : values)
        up.addBindValue(v);
    // The key values come last because their placeholders follow the SET part.
    up.addBindValue(userId);
    up.addBindValue(langId);
    up.addBindValue(levelId);
    if (!up.exec())
        qWarning("stand-in: level update: %s", qPrintable(up.lastError().text()));
}

// Returns the whole row by column name, or an empty map if the level does not exist.
QVariantMap StandInServer::level(int userId, int langId, int levelId) const
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT * FROM levels WHERE customer_id = ? AND lang_id = ? AND level_id = ?"));
    q.addBindValue(userId);
    q.addBindValue(langId);
    q.addBindValue(levelId);
    QVariantMap out;
    if (q.exec() && q.next()) {
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            out.insert(rec.fieldName(i), rec.value(i));
    }
    return out;
}

QJsonObject StandInServer::cmdUpdateLevel(const StandInRequest& r)
{
    const int userId = toInt(r.value(QStringLiteral("customer_id")));
    const int langId = toInt(r.value(QStringLiteral("lang_id")));
    const int levelId = toInt(r.value(QStringLiteral("level_id")));
    // toInt gives 0 for a missing or unreadable id, so such a request is refused before it can
    // create a row. The language is not checked.
    if (userId == 0 || levelId == 0)
        return statusData(false);
    QVariantMap fields;
    for (const QString& k : kLevelInts)
        if (r.names().contains(k))
            fields.insert(k, toInt(r.value(k)));
    // The two text fields are written on every call, unlike the numbers, so a request without them
    // stores empty text.
    fields.insert(QStringLiteral("wordstatics"), r.value(QStringLiteral("wordstatics")));
    fields.insert(QStringLiteral("wordlevel"), r.value(QStringLiteral("wordlevel")));
    setLevel(userId, langId, levelId, fields);
    return statusData(true);
}

// Stores the totals the client sends; they replace the old values and are not added to them. With
// 200 coins stored and "bakiye" at 50, the account holds 50 afterwards. A missing field stores 0,
// and an unknown user gives a false status.
QJsonObject StandInServer::cmdBakiyeGuncelle(const StandInRequest& r)
{
    QSqlQuery u(db());
    u.prepare(QStringLiteral("UPDATE accounts SET langcoin = ?, puan = ? WHERE id = ?"));
    u.addBindValue(toInt(r.value(QStringLiteral("bakiye"))));
    u.addBindValue(toInt(r.value(QStringLiteral("puan"))));
    u.addBindValue(toInt(r.value(QStringLiteral("userid"))));
    u.exec();
    return statusData(u.numRowsAffected() > 0);
}

// ---- contents ----------------------------------------------------------------

int StandInServer::addContent(const QVariantMap& c)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO contents (content_type, content, name, url, part, level, "
                             "main_language_id, learning_language_id, date_added, date_modified) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(c.value(QStringLiteral("content_type")).toString());
    q.addBindValue(c.value(QStringLiteral("content")).toString());
    q.addBindValue(c.value(QStringLiteral("name")).toString());
    q.addBindValue(c.value(QStringLiteral("url")).toString());
    q.addBindValue(c.value(QStringLiteral("part")).toInt());
    q.addBindValue(c.value(QStringLiteral("level")).toInt());
    q.addBindValue(c.value(QStringLiteral("main_language_id")).toInt());
    q.addBindValue(c.value(QStringLiteral("learning_language_id")).toInt());
    q.addBindValue(c.value(QStringLiteral("date_added"), now()).toString());
    q.addBindValue(c.value(QStringLiteral("date_modified"), now()).toString());
    if (!q.exec()) {
        qWarning("stand-in: content insert: %s", qPrintable(q.lastError().text()));
        return 0;
    }
    return q.lastInsertId().toInt();
}

// Lists the contents of a level for one language pair by part, and within a part by id, so the
// order is stable. Success is called "result" here and is true even if the list is empty.
QJsonObject StandInServer::cmdGetContent(const StandInRequest& r)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT * FROM contents WHERE main_language_id = ? AND learning_language_id = ? "
                             "AND level = ? ORDER BY part, content_id"));
    q.addBindValue(toInt(r.value(QStringLiteral("main_language_id"))));
    q.addBindValue(toInt(r.value(QStringLiteral("learning_language_id"))));
    q.addBindValue(toInt(r.value(QStringLiteral("level"))));
    QJsonArray list;
    if (q.exec())
        while (q.next()) {
            const QSqlRecord rec = q.record();
            list.append(QJsonObject{
                {QStringLiteral("content_id"), rec.value(QStringLiteral("content_id")).toInt()},
                {QStringLiteral("content_type"), rec.value(QStringLiteral("content_type")).toString()},
                {QStringLiteral("content"), rec.value(QStringLiteral("content")).toString()},
                {QStringLiteral("name"), rec.value(QStringLiteral("name")).toString()},
                {QStringLiteral("url"), rec.value(QStringLiteral("url")).toString()},
                {QStringLiteral("part"), rec.value(QStringLiteral("part")).toInt()},
                {QStringLiteral("level"), rec.value(QStringLiteral("level")).toInt()},
                {QStringLiteral("main_language_id"), rec.value(QStringLiteral("main_language_id")).toInt()},
                {QStringLiteral("learning_language_id"), rec.value(QStringLiteral("learning_language_id")).toInt()},
                {QStringLiteral("date_added"), rec.value(QStringLiteral("date_added")).toString()},
                {QStringLiteral("date_modified"), rec.value(QStringLiteral("date_modified")).toString()},
            });
        }
    return QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("data"), list}};
}

// Lists the contents of one type in a level. Compared with cmdGetContent, some members have other
// names ("level_id" for level, "type" for content_type) and the status is false if nothing was
// found.
QJsonObject StandInServer::cmdGetLessonContents(const StandInRequest& r)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT * FROM contents WHERE learning_language_id = ? AND main_language_id = ? "
                             "AND level = ? AND content_type = ? ORDER BY content_id"));
    q.addBindValue(toInt(r.value(QStringLiteral("learning_language_id"))));
    q.addBindValue(toInt(r.value(QStringLiteral("main_language_id"))));
    // The request says level_id while the column is called level; the reply below uses the
    // request's name again.
    q.addBindValue(toInt(r.value(QStringLiteral("level_id"))));
    q.addBindValue(r.value(QStringLiteral("tur")));
    QJsonArray list;
    if (q.exec())
        while (q.next()) {
            const QSqlRecord rec = q.record();
            list.append(QJsonObject{
                {QStringLiteral("content_id"), rec.value(QStringLiteral("content_id")).toInt()},
                {QStringLiteral("url"), rec.value(QStringLiteral("url")).toString()},
                {QStringLiteral("name"), rec.value(QStringLiteral("name")).toString()},
                {QStringLiteral("level_id"), rec.value(QStringLiteral("level")).toInt()},
                {QStringLiteral("main_language_id"), rec.value(QStringLiteral("main_language_id")).toInt()},
                {QStringLiteral("learning_language_id"), rec.value(QStringLiteral("learning_language_id")).toInt()},
                {QStringLiteral("type"), rec.value(QStringLiteral("content_type")).toString()},
            });
        }
    return wrapData(QJsonObject{{QStringLiteral("status"), !list.isEmpty()}, {QStringLiteral("contents"), list}});
}

// ---- the rest ----------------------------------------------------------------

QJsonObject StandInServer::cmdChangePassword(const StandInRequest& r)
{
    const int userId = toInt(r.value(QStringLiteral("userid")));
    const QString pass = r.value(QStringLiteral("newpass"));
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT usertype FROM accounts WHERE id = ?"));
    q.addBindValue(userId);
    // The new password needs 4 to 11 characters: "abc" is refused, and so is one of 12. An unknown
    // account gives the same plain refusal, without a message number.
    if (!q.exec() || !q.next() || pass.size() < 4 || pass.size() > 11)
        return statusData(false);
    setPassword(userId, pass);
    // The real service echoes the new password; the client must not use it.
    return wrapData(QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("pass"), pass}});
}

// Keeps a message only from a known account and only if it has text. The status then tells whether
// the insert worked.
QJsonObject StandInServer::cmdWriteUs(const StandInRequest& r)
{
    const int userId = toInt(r.value(QStringLiteral("userid")));
    if (customerJson(userId).isEmpty() || r.value(QStringLiteral("message")).isEmpty())
        return statusData(false);
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO messages (userid, langid, message, date_added) VALUES (?, ?, ?, ?)"));
    q.addBindValue(userId);
    q.addBindValue(toInt(r.value(QStringLiteral("langid"))));
    q.addBindValue(r.value(QStringLiteral("message")));
    q.addBindValue(now());
    return statusData(q.exec());
}

// Stores a report without checking the account or the text, unlike cmdWriteUs. Missing numbers are
// stored as 0, and only a failed insert gives a false status.
QJsonObject StandInServer::cmdReport(const StandInRequest& r)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO reports (message, learninglang, level, userid, sira, date_added) "
                             "VALUES (?, ?, ?, ?, ?, ?)"));
    q.addBindValue(r.value(QStringLiteral("message")));
    q.addBindValue(toInt(r.value(QStringLiteral("learninglang"))));
    q.addBindValue(toInt(r.value(QStringLiteral("level"))));
    q.addBindValue(toInt(r.value(QStringLiteral("userid"))));
    q.addBindValue(toInt(r.value(QStringLiteral("sira"))));
    q.addBindValue(now());
    return statusData(q.exec());
}

// A false status means that no result is stored for this user and language; a stored part of 0 is
// still sent with a true one.
QJsonObject StandInServer::cmdGetStsResult(const StandInRequest& r)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT part FROM sts_results WHERE userid = ? AND langid = ?"));
    q.addBindValue(toInt(r.value(QStringLiteral("userid"))));
    q.addBindValue(toInt(r.value(QStringLiteral("langid"))));
    if (q.exec() && q.next())
        return wrapData(QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("part"), q.value(0).toInt()}});
    return statusData(false);
}

// Keeps one result per user and language, so a newer one replaces the older, even if its part is
// lower. The replacement is a new row and gets a new date.
bool StandInServer::setStsResult(int userId, int langId, int part)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO sts_results (userid, langid, part, date_added) "
                             "VALUES (?, ?, ?, ?)"));
    q.addBindValue(userId);
    q.addBindValue(langId);
    q.addBindValue(part);
    q.addBindValue(now());
    return q.exec();
}

QJsonObject StandInServer::cmdAddStsResult(const StandInRequest& r)
{
    return statusData(setStsResult(toInt(r.value(QStringLiteral("userid"))), toInt(r.value(QStringLiteral("langid"))),
                                   toInt(r.value(QStringLiteral("part")))));
}

// Gives tests a table's raw rows in rowid order, with values keyed by column name. An unknown
// table name and a failed query both give an empty list.
QList<QVariantMap> StandInServer::rows(const QString& table) const
{
    static const QStringList tables = {QStringLiteral("accounts"), QStringLiteral("classes"),
                                       QStringLiteral("levels"),   QStringLiteral("contents"),
                                       QStringLiteral("messages"), QStringLiteral("reports"),
                                       QStringLiteral("sts_results")};
    QList<QVariantMap> out;
    // The table name is put into the SQL text, where it cannot be bound as a value, so only the
    // listed names may pass.
    if (!tables.contains(table))
        return out;
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
        return out;
    while (q.next()) {
        const QSqlRecord rec = q.record();
        QVariantMap m;
        for (int i = 0; i < rec.count(); ++i) {
            const QString f = rec.fieldName(i);
            // Password data stays out of the result, so it cannot end up in test output. To test a
            // password, go through cmdLogin2 or checkPassword.
            if (f == QLatin1String("salt") || f == QLatin1String("passhash"))
                continue;
            m.insert(f, rec.value(i));
        }
        out << m;
    }
    return out;
}
