#pragma once

#include "vuk/LevelObj.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>

class Login;
class SqLiteService;
class ViewData;

// Brings the learner's local data into line with the web service on the first
// start of an installation: classes, the learner's points and coins, each
// level's progress and word scores, and which levels are open. The requests
// run one after another; each step starts when the reply before has arrived.
//
// Server data is applied only to the signed-in learner, to the learning
// language of the list and to levels that exist; other rows are skipped.
class LevelSync : public QObject
{
    Q_OBJECT

public:
    // data: the navigation object (learner, main and learning language).
    LevelSync(ViewData* data, SqLiteService* db, QObject* parent = nullptr);
    ~LevelSync() override;

    // getclasses, then getuserlevels, then getlevel.
    void start();
    // Drops the request under way: its reply changes nothing.
    void cancel();
    bool running() const { return m_request != nullptr; }

    // The learner's points and coins against the reply's data.user.
    void userControl(const QJsonObject& serverUser);
    // Each level of the reply against the local row.
    void levelControl(const QJsonArray& levels);
    // The word scores of a level from its wordstatics.
    void syncWords(const LevelObj& level);
    // Asks which levels are open and applies the answer.
    void konulariOlustur();

    // A server level entry as a record (only the fields the service sends).
    static LevelObj* fromServer(const QJsonObject& entry, QObject* parent = nullptr);

signals:
    // The learning language's row was refreshed (its class id).
    void learningLangRefreshed();
    // A level of the account has no local row: build from the local rows now.
    void buildNow();
    // The chain is over. synced: every request was answered, so the
    // installation need not synchronise again.
    void finished(bool synced);

private:
    Login* newRequest();
    void getClasses();
    void getUserLevels();
    void onClasses(bool ok, const QString& body);
    void onUserLevels(bool ok, const QString& body);
    void onOpenLevels(bool ok, const QString& body);
    void upload(LevelObj& local);
    int levelCount() const;
    void end(bool synced);

    QPointer<ViewData> m_data;
    SqLiteService* m_db;
    QPointer<Login> m_request;
    bool m_cancelled = false;
};
