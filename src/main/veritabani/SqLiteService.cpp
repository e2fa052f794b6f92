// Placeholder so the library links until the database layer lands: every operation fails.
#include "SqLiteService.h"

namespace {
[[noreturn]] void notYet() { throw DbError(QStringLiteral("database layer not built yet")); }
}

SqLiteService::SqLiteService(QObject* parent) : QObject(parent) {}
SqLiteService::~SqLiteService() = default;
bool SqLiteService::isOpen() const { return false; }
void SqLiteService::setBalanceReporter(std::function<void(const UserObj&)>) {}


langObje* SqLiteService::getLangByID(int,  QObject*) { notYet(); }
langObje* SqLiteService::getActiveLang(QObject*) { notYet(); }
std::optional<UserObj> SqLiteService::activeMemberExists() { notYet(); }
LevelObj* SqLiteService::getActiveLevel(int,  QObject*) { notYet(); }
void SqLiteService::createTables() { notYet(); }
void SqLiteService::modifyTable() { notYet(); }
qint64 SqLiteService::createUser(const UserObj&) { notYet(); }
int SqLiteService::updateUser(const UserObj&) { notYet(); }
int SqLiteService::updateActiveUser(int) { notYet(); }
int SqLiteService::deactiveAlluser() { notYet(); }
UserObj SqLiteService::getUserByID(int) { notYet(); }
void SqLiteService::bakiyeGuncelle(const UserObj&) { notYet(); }
QList<langObje*> SqLiteService::getLangs(QObject*) { notYet(); }
QList<langObje*> SqLiteService::getUnRegisteredLangs(QObject*) { notYet(); }
QList<langObje*> SqLiteService::getRegisteredLangs(QObject*) { notYet(); }
void SqLiteService::updateLangs(const langObje&) { notYet(); }
void SqLiteService::changeActiveLanguage(int) { notYet(); }
void SqLiteService::levelExecute(const UserObj&,  const langObje&) { notYet(); }
int SqLiteService::senkronizeLevels(int,  int,  int,  int,  int, 
                         int,  int,  int,  int,  const QString&, 
                         int,  int,  int,  int,  int,  int) { notYet(); }
void SqLiteService::updatelevels(const LevelObj&) { notYet(); }
LevelObj* SqLiteService::getLevel(const LevelObj&,  QObject*) { notYet(); }
QList<LevelObj*> SqLiteService::getLevels(int,  int,  QObject*) { notYet(); }
QList<LevelObj*> SqLiteService::getLevelsResult(const UserObj&,  const langObje&,  QObject*) { notYet(); }
LevelObj* SqLiteService::getLevelbyId(int,  int,  int,  QObject*) { notYet(); }
LevelObj* SqLiteService::getlastOpenedLevel(const LevelObj&,  QObject*) { notYet(); }
int SqLiteService::updateActiveLevel(const LevelObj&) { notYet(); }
qint64 SqLiteService::updateActiveGame(const LevelObj&,  const QString&) { notYet(); }
int SqLiteService::updatelastpart(const LevelObj&,  int) { notYet(); }
int SqLiteService::makeLevelComplated(const LevelObj&) { notYet(); }
qint64 SqLiteService::addNextLevel(const LevelObj&) { notYet(); }
int SqLiteService::closeAll(const UserObj&,  int) { notYet(); }
int SqLiteService::openLevels(const UserObj&,  int,  int) { notYet(); }
void SqLiteService::insertVukObject(const QList<vukObject>&) { notYet(); }
QList<vukObject> SqLiteService::getWordsResult(const ViewData&) { notYet(); }
WordsScore SqLiteService::getWords(const ViewData&) { notYet(); }
void SqLiteService::updatewords(const WordObj&) { notYet(); }
int SqLiteService::senkronizeWords(const QString&,  int,  int,  int) { notYet(); }
int SqLiteService::removeDBVariables(const LevelObj&) { notYet(); }
contentObje* SqLiteService::getVideo(const LevelObj&,  int,  QObject*) { notYet(); }
contentObje* SqLiteService::getContentByContentId(int,  QObject*) { notYet(); }
contentObje* SqLiteService::getContentByPart(const LevelObj&,  int,  int,  QObject*) { notYet(); }
void SqLiteService::addContent(const contentObje&) { notYet(); }
void SqLiteService::updateContents(const contentObje&) { notYet(); }
