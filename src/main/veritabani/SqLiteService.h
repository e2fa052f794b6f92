#pragma once

#include "DbConnection.h"
#include "vuk/LevelObj.h"
#include "vuk/UserObj.h"
#include "vuk/ViewData.h"
#include "vuk/WordObj.h"
#include "vuk/contentObje.h"
#include "vuk/langObje.h"
#include "vuk/vukObject.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

// A failed database operation: engine errors, a missing connection, a required
// row that is not there. Thrown to the caller.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString& what) : std::runtime_error(what.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The key and score text of a level's words.
struct WordsScore
{
    QString wordlevel;
    QString statics; // one digit per word in wordID order; empty without rows
};

// The only code that touches "verazodoza.va". Every instance on a thread shares
// that thread's one connection (DbConnection); every operation is synchronous
// and every value is bound. Records returned as QObject pointers belong to the
// given parent (or to the caller when none is given).
class SqLiteService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its screen")

public:
    explicit SqLiteService(QObject* parent = nullptr);
    ~SqLiteService() override;

    const QString dbName = QString::fromLatin1(DbConnection::fileName);
    bool isOpen() const;
    QString connectionName() const;
    // The thread's connection this instance uses; its learnerUpdated follows
    // every updateUser.
    DbConnection* connection() const { return m_conn.get(); }

    // The key of a level's words: the main language's sortlang, the learning
    // language's sortlang and the level number, without separator.
    static QString wordKey(const QString& mainSortlang, const QString& learningSortlang, int levelNo);
    // A level's score text: one digit per word, 40 words at most, scores below 5.
    static bool isScoreText(const QString& text);

    // Start-up and schema
    langObje* getLangByID(int id, QObject* parent = nullptr);           // required
    langObje* getActiveLang(QObject* parent = nullptr);                 // or nullptr
    std::optional<UserObj> activeMemberExists();
    // The learner's active level in the language, or nullptr.
    LevelObj* getActiveLevel(int learningLangId, int userId, QObject* parent = nullptr);
    void createTables();  // errors dropped
    void modifyTable();   // errors dropped

    // Learners and languages
    qint64 createUser(const UserObj& user); // an existing id is updated in place
    int updateUser(const UserObj& user);
    int updateActiveUser(int userId);
    int deactiveAlluser();
    UserObj getUserByID(int userId); // required
    void bakiyeGuncelle(const UserObj& user);
    QList<langObje*> getLangs(QObject* parent = nullptr);
    QList<langObje*> getUnRegisteredLangs(QObject* parent = nullptr);
    QList<langObje*> getRegisteredLangs(QObject* parent = nullptr);
    void updateLangs(const langObje& lang);
    void changeActiveLanguage(int langId);

    // Levels and progress
    // Deferred by 10 ms; then onComplate or error. Throws at once without a connection.
    void levelExecute(const UserObj& user, const langObje& lang);
    int senkronizeLevels(int customer_id, int is_open, int is_complate, int is_learned, int is_active,
                         int lastpart, int levelpoint, int level_id, int lang_id, const QString& wordstatics,
                         int video, int oku, int kesfet, int dinle, int yaz, int konus);
    // One level entry of the getuserlevels reply onto the learner's row. The
    // ids are required; an absent or null member keeps the local value; a
    // member outside its column's range rejects the whole entry (DbError,
    // nothing written). is_active is not written. Returns the rows changed.
    int senkronizeLevels(const QJsonObject& entry);
    // As above, for the reply to a request for one learner and language: an
    // entry of another learner or language is rejected too (DbError).
    int senkronizeLevels(const QJsonObject& entry, int userId, int learningLangId);
    void updatelevels(const LevelObj& level);
    LevelObj* getLevel(const LevelObj& level, QObject* parent = nullptr); // or nullptr
    QList<LevelObj*> getLevels(int userId, int learningLangId, QObject* parent = nullptr);
    QList<LevelObj*> getLevelsResult(const UserObj& user, const langObje& lang, QObject* parent = nullptr);
    LevelObj* getLevelbyId(int userId, int learningLangId, int levelId, QObject* parent = nullptr);
    LevelObj* getlastOpenedLevel(const LevelObj& level, QObject* parent = nullptr); // required
    int updateActiveLevel(const LevelObj& level);
    qint64 updateActiveGame(const LevelObj& level, const QString& code);
    int updatelastpart(const LevelObj& level, int part);
    int makeLevelComplated(const LevelObj& level);
    qint64 addNextLevel(const LevelObj& level);
    int closeAll(const UserObj& user, int learningLangId);
    int openLevels(const UserObj& user, int levelId, int learningLangId);
    // closeAll, then openLevels for each id, in one transaction: all or nothing.
    void setOpenLevels(const UserObj& user, int learningLangId, const QList<int>& levelIds);

    // Words
    void insertVukObject(const QList<vukObject>& words); // all or none
    QList<vukObject> getWordsResult(const ViewData& data);
    WordsScore getWords(const ViewData& data);
    void updatewords(const WordObj& word);
    int senkronizeWords(const QString& wordlevel, int wordID, int score, int userId);
    int removeDBVariables(const LevelObj& level);
    // As above, with the key's main language given (the learner's).
    int removeDBVariables(const LevelObj& level, int mainLangId);

    // Contents
    contentObje* getVideo(const LevelObj& level, int mainLangId, QObject* parent = nullptr);
    contentObje* getContentByContentId(int contentId, QObject* parent = nullptr);
    contentObje* getContentByPart(const LevelObj& level, int part, int mainLangId, QObject* parent = nullptr);
    void addContent(const contentObje& content);
    void updateContents(const contentObje& content);

signals:
    // The deferred level rows of levelExecute are stored.
    void onComplate();
    // The deferred level-row insert failed; nothing was stored.
    void error(const QString& message);

private:
    using Binds = std::initializer_list<std::pair<const char*, QVariant>>;

    QSqlDatabase database() const; // throws without a connection
    QSqlQuery run(const QString& sql, Binds binds = {});
    QString wordKeyOf(const ViewData& data);
    void insertLevelRows(int userId, int langId, int count);

    std::shared_ptr<DbConnection> m_conn;
    bool m_open = false;
};
