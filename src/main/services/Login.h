#pragma once

#include "vuk/LevelObj.h"
#include "vuk/UserObj.h"
#include "vuk/ViewData.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QNetworkReply;

// Client of the maker's web service: one operation per command. Make one per
// command, call the operation, then listen: "success" (read getData()) or
// "error", exactly one of them, always later on the event loop, never from
// inside the call.
//
// The base is chosen when the object is made: the consumer base when the
// application identifier holds "palvenzo" (command appended to the query's
// route), else the corporate base (command appended to the path). Bases come
// from the settings; only https is used, plain http only for a loopback host
// (the local stand-in). Any other base is refused: every command reports "error".
//
// One request at a time: a command sent while another is under way abandons
// the earlier one, which then reports nothing.
class Login : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* EVENT_SUCCESS = "success";
    static constexpr const char* EVENT_ERROR = "error";

    // Built-in defaults of the two base settings.
    static QString defaultConsumerBase();
    static QString defaultCorporateBase();

    explicit Login(QObject* parent = nullptr);
    ~Login() override;

    // A client that outlives whoever sent the command and deletes itself once
    // it has answered (either way); listeners connect with their own context.
    static Login* detached();

    // Idle time-out in milliseconds, copied into a request when it is sent.
    int timeout = 5000;

    // The last reply body; empty before any.
    QString getData() const { return m_data; }
    // The base this object addresses (empty when the setting was refused).
    QString base() const { return m_base; }

    void checkSocial(const UserObj& user);
    void giris2(const QString& email, const QString& password);
    // The command "register" ("register" is a reserved word in C++).
    void register_(const QString& email, const QString& password, int dil, int mainlang);
    void forget(const QString& email);
    void updateUserClass(const UserObj& user);
    void addNewDemo(const UserObj& user, int langId);
    void getClasses(int userId);
    void getuserlevels(int userId, int langId);
    void getlevels(int classId, int userId);
    // Recomputes the level's points and score text from its stored word
    // scores, saves the level locally, then sends it. data must name this
    // level (user, learnl, lessonNo). A level without word rows keeps its own
    // points and scores. When the local save fails nothing is sent and
    // "error" follows, with localSaveFailed() true.
    void updatelevel(LevelObj& level, const ViewData& data);
    bool localSaveFailed() const { return m_localSaveFailed; }
    void userUpdate(const UserObj& user);
    void getContent(const LevelObj& level, const UserObj& user);
    void getLessonContents(const UserObj& user, const LevelObj& level);
    void changePassword(int userId, const QString& newpass);
    void writeUs(int userId, int langId, const QString& message);
    // report: the members message, learninglang, level, userid and sira.
    void reports(const QVariantMap& report);
    void getStsResult(int userId, int langId);
    void addStsResult(int userId, int langId, int part);

signals:
    void success();
    void error();

private:
    using Fields = QList<QPair<QString, QString>>;
    void send(const QString& command, const Fields& fields);
    void failLater();
    void onFinished();
    void abandon();

    QString m_base;
    QString m_data;
    QPointer<QNetworkReply> m_reply;
    QString m_command; // for failure notes; never bodies
    quint64 m_sent = 0; // bumped whenever the command under way is dropped
    bool m_localSaveFailed = false;
};
