#pragma once

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class StandInStream;

// One request the stand-in received, as the tests read it.
struct StandInRequest
{
    QString command;                         // e.g. "login2"
    QString style;                           // "route" (index.php?route=api/user/...) or "path" (kurumsal/...)
    QString method;                          // "POST", "GET", ...
    QList<QPair<QString, QString>> fields;   // form fields in the order they were sent, decoded
    QByteArray body;                         // the raw form body

    QString value(const QString& name) const;
    QStringList names() const;
};

// An account to seed for a test.
struct StandInAccount
{
    QString email;
    QString password;              // stored hashed with a salt
    QString usertype = QStringLiteral("form"); // "form", "fb" or "gg"
    QString socialId;              // the identity provider's account id (fb/gg)
    QString name;
    QString surname;
    int mainlang = 1;
    int puan = 0;
    int langcoin = 200;
    QList<int> classLangs;         // one class per learning language id
};

// The stand-in for the maker's web service (and, through routes that other
// files add, its content server, translation call and the providers' calls).
// Listens on 127.0.0.1 only. Keeps its state in its own SQLite file.
//
// The web service answers on both route styles:
//   <base>index.php?route=api/user/<command>   (consumer edition)
//   <base>kurumsal/index.php/user/<command>    (corporate edition)
class StandInServer : public QObject
{
    Q_OBJECT
public:
    // Ways to misbehave, for tests of the client's failure handling.
    enum class Fault {
        None,
        Stall,      // accept the request and never answer
        Drop,       // close the connection without an answer
        HtmlError,  // 500 with an HTML error page
        EmptyBody,  // 200 with an empty body
        NotJson,    // 200 with a body that is not JSON
        Redirect,   // 307 to the redirect target followed by the command's path and query
        Flood,      // 200 with an endless body (the flood size), no length announced
        Hold,       // web service commands: keep the request until releaseHeld(), then answer it as usual
    };
    Q_ENUM(Fault)

    // State in a temporary folder that goes with the server.
    explicit StandInServer(QObject* parent = nullptr);
    // State in "standin.sqlite" of dataDir (kept between runs).
    explicit StandInServer(const QString& dataDir, QObject* parent = nullptr);
    ~StandInServer() override;

    // Listens on 127.0.0.1 (or another loopback address); 0 picks a free
    // port. Returns the port (0 on failure).
    quint16 listen(quint16 port = 0, const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));
    quint16 port() const { return m_port; }
    QString baseUrl() const;       // "http://127.0.0.1:PORT/" (the address listened on)
    QString consumerBase() const;  // baseUrl() + "index.php?route=api/user/"
    QString corporateBase() const; // baseUrl() + "kurumsal/index.php/user/"

    // For other modules' routes: http().route("/path", ...). The web service
    // owns "/index.php" and "/kurumsal/index.php/user/<command>".
    QHttpServer& http() { return m_http; }
    // The stand-in's own database connection (tables of every module).
    QSqlDatabase db() const;
    QString dataDir() const { return m_dataDir; }

    // Request log, oldest first: every request to any route that logs
    // (the web service's commands always do; other routes call logRequest).
    QList<StandInRequest> requests() const { return m_log; }
    // "command name=value&name=value" per request, fields decoded, in order.
    QStringList requestLog() const;
    // The last request of the command (any command when empty); nullopt when none.
    std::optional<StandInRequest> lastRequest(const QString& command = {}) const;
    int requestCount(const QString& command = {}) const;
    void clearLog() { m_log.clear(); }
    void logRequest(const StandInRequest& r) { m_log.append(r); }

    // Faults: for one command, or for every command when command is empty.
    // A fault for a command wins over the fault for all.
    void setFault(Fault fault, const QString& command = {});
    void clearFaults();
    // Where the Redirect fault sends a command: a base ending in "/".
    void setRedirectTarget(const QString& base) { m_redirectTarget = base; }
    // Bytes the Flood fault sends before it closes (default 1 GiB).
    void setFloodBytes(qint64 bytes) { m_floodBytes = bytes; }
    Fault faultFor(const QString& command) const;
    // Answers the requests the Hold fault keeps, oldest first, from the state
    // of this moment. Returns how many were answered.
    int releaseHeld();
    int heldCount() const { return int(m_held.size()); }
    // A server that answers wrongly in its own words: edit rewrites the
    // command's reply before it goes out (an empty edit restores the reply).
    using ReplyEdit = std::function<void(QJsonObject& reply)>;
    void setReplyEdit(const QString& command, ReplyEdit edit);
    // Answers with the fault for the command when one is set; false when none is.
    // Other routes can use it to share the switches.
    // requestUrl: where the request went (the Redirect fault keeps its path and query).
    bool answerFault(const QString& command, QHttpServerResponder& responder, const QUrl& requestUrl = {});

    // Seeding for tests and the demo.
    int addAccount(const StandInAccount& account);        // the account id
    int addClass(int userId, int langId);                 // the class id (existing or new)
    // Stores a level's progress; fields use the reply's member names
    // ("is_open", "levelpoint", "wordstatics", ...), missing ones keep their value (or 0).
    void setLevel(int userId, int langId, int levelId, const QVariantMap& fields);
    // The stored progress of a level in reply member names; empty when none.
    QVariantMap level(int userId, int langId, int levelId) const;
    // A placement result of an account in a language.
    bool setStsResult(int userId, int langId, int part);
    // A content entry in reply member names ("content_type", "level", "url", ...).
    int addContent(const QVariantMap& content);
    // Every row of one of the stand-in's tables (accounts without their
    // password hashes): "accounts", "classes", "levels", "contents",
    // "messages", "reports", "sts_results".
    QList<QVariantMap> rows(const QString& table) const;
    // True when the password matches the account's stored hash.
    bool checkPassword(int userId, const QString& password) const;

    // Parses an x-www-form-urlencoded body as a form decoder does ("+" is a blank).
    static QList<QPair<QString, QString>> parseForm(const QByteArray& body);

private:
    void init(const QString& dataDir);
    void createSchema();
    void installUserApi();
    void handleApi(const QString& command, const QString& style, const QHttpServerRequest& request,
                   QHttpServerResponder&& responder);
    QJsonObject dispatch(const QString& command, const StandInRequest& r, int& status);

    QJsonObject customerJson(int userId) const;
    QJsonObject classesJson(int userId) const; // {classes, totalclass}
    std::optional<int> accountByEmail(const QString& email) const;
    QString hashPassword(const QString& password, const QByteArray& salt) const;
    void setPassword(int userId, const QString& password);

    QJsonObject cmdCheckSocial(const StandInRequest& r);
    QJsonObject cmdLogin2(const StandInRequest& r);
    QJsonObject cmdRegister(const StandInRequest& r);
    QJsonObject cmdForget(const StandInRequest& r);
    QJsonObject cmdUpdateUserClass(const StandInRequest& r);
    QJsonObject cmdAddNewDemoLang(const StandInRequest& r);
    QJsonObject cmdGetClasses(const StandInRequest& r);
    QJsonObject cmdGetUserLevels(const StandInRequest& r);
    QJsonObject cmdGetLevel(const StandInRequest& r);
    QJsonObject cmdUpdateLevel(const StandInRequest& r);
    QJsonObject cmdBakiyeGuncelle(const StandInRequest& r);
    QJsonObject cmdGetContent(const StandInRequest& r);
    QJsonObject cmdGetLessonContents(const StandInRequest& r);
    QJsonObject cmdChangePassword(const StandInRequest& r);
    QJsonObject cmdWriteUs(const StandInRequest& r);
    QJsonObject cmdReport(const StandInRequest& r);
    QJsonObject cmdGetStsResult(const StandInRequest& r);
    QJsonObject cmdAddStsResult(const StandInRequest& r);

    QHttpServer m_http;
    QHostAddress m_address;
    QString m_redirectTarget;
    qint64 m_floodBytes = 1024LL * 1024 * 1024;
    StandInStream* m_stream = nullptr;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QString m_dataDir;
    QString m_connection;
    quint16 m_port = 0;
    QList<StandInRequest> m_log;
    QHash<QString, Fault> m_faults; // "" = every command
    QHash<QString, ReplyEdit> m_replyEdits;
    // Requests held open by the Stall fault; let go when the server goes.
    QList<std::shared_ptr<QHttpServerResponder>> m_stalled;
    struct Held
    {
        StandInRequest request;
        std::shared_ptr<QHttpServerResponder> responder;
    };
    QList<Held> m_held;
};
