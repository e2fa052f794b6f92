/*
 * Runs the level card from opening to its single close. prepare() reads the user and the two
 * languages, afterOpen() starts a contents refresh that goes its own way, and created() chooses
 * between commit() and a fetch. A fetch ends in fetched() or cannotFetch(), and updatePressed()
 * clears files and rows before it joins the same path. m_done marks the card as closed and makes
 * later outcomes do nothing; a set m_downloader means that a fetch has been started.
 */
#include "lessonCart.h"

#include "component/membership/OnboardingFlow.h"
#include "main/services/Login.h"
#include "main/services/Youtube.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/general.h"
#include "platform/DeviceInfo.h"
#include "platform/NetworkState.h"
#include "platform/ResourceManager.h"
#include "vuk/LessonDownloader.h"
#include "vuk/contentObje.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace {

QString alert(const char* key)
{
    return ResourceManager::instance()->getString(QStringLiteral("alerts"), QLatin1String(key));
}

// A content record from one entry of the getcontent reply; image and the saved
// video position stay unset, so a rewrite empties them.
void fillContent(contentObje& c, const QJsonObject& e)
{
    c.setContent_id(ServiceReply::number(e.value(QStringLiteral("content_id"))));
    c.setType(e.value(QStringLiteral("content_type")).toString());
    c.setContent(e.value(QStringLiteral("content")).toString());
    c.setName(e.value(QStringLiteral("name")).toString());
    c.setUrl(e.value(QStringLiteral("url")).toString());
    c.setPart(ServiceReply::number(e.value(QStringLiteral("part"))));
    c.setLevel_id(ServiceReply::number(e.value(QStringLiteral("level"))));
    c.setMain_language_id(ServiceReply::number(e.value(QStringLiteral("main_language_id"))));
    c.setLearning_language_id(ServiceReply::number(e.value(QStringLiteral("learning_language_id"))));
    c.setDate_added(e.value(QStringLiteral("date_added")).toString());
    c.setDate_modified(e.value(QStringLiteral("date_modified")).toString());
    // A rewritten row goes back to not completed, so changed content has to be worked through
    // again.
    c.setIscomplate(0);
}

// Deletes a folder with all it holds; a link is removed, never followed.
bool removeTree(const QString& path)
{
    const QFileInfo fi(path);
    // Asked before exists(), which follows the link: a link to nothing would count as absent and
    // stay behind.
    if (fi.isSymLink())
        return QFile::remove(path);
    if (!fi.exists())
        return true;
    return QDir(path).removeRecursively();
}

} // namespace

// Replaces the card's copy; null leaves the card without a level, which created() answers with an
// alert. The argument must not be the card's own level, because that one is deleted before the
// clone is taken.
void lessonCart::setLevel(const LevelObj* level)
{
    delete m_level;
    m_level = level ? level->clone(this) : nullptr;
}

void lessonCart::prepare()
{
    if (!m_level || !veriler)
        return;
    m_user = veriler->user();
    try {
        SqLiteService db;
        // The learner's main language, as the downloader and the word package
        // read it: the level row's own language names another on most levels.
        const std::unique_ptr<langObje> main(db.getLangByID(m_user.mainlang));
        const std::unique_ptr<langObje> learning(db.getLangByID(m_level->learninglangid()));
        m_main.copyFrom(*main);
        m_learning.copyFrom(*learning);
        // Set only after both languages are copied. A DbError in either read leaves it false, and
        // then created() neither commits nor fetches and updatePressed() does nothing.
        m_languagesRead = true;
    } catch (const DbError& e) {
        qWarning().noquote() << "level card: languages not read:" << e.message();
    }
    m_levelText = QString::number(m_level->levelno());
    m_lessonText = general().getLangTitle(*m_level);
    const bool turkish = DeviceInfo::instance()->systemLanguageCode() == QLatin1String("tr");
    m_langText = turkish ? m_learning.show() : m_learning.eng();
}

void lessonCart::afterOpen()
{
    setScreenOpacity(0.3);
    contentControl();
}

void lessonCart::dispose()
{
    // Comes first, so a success or error that the downloader still reports before its deferred
    // deletion is ignored.
    m_done = true;
    if (m_downloader)
        m_downloader->deleteLater();
    m_downloader = nullptr;
}

void lessonCart::contentControl()
{
    if (!m_level)
        return;
    // The refresh runs by itself: its reply is stored whenever it comes, also
    // after the card has gone, for as long as the screen below lives.
    auto* login = new Login(activeView());
    // The handler holds the client and calls a static method, nothing of the card, which may be
    // destroyed before the reply comes.
    connect(login, &Login::success, login, [login] {
        storeContents(login->getData().toUtf8());
        login->deleteLater();
    });
    connect(login, &Login::error, login, &QObject::deleteLater);
    login->getContent(*m_level, m_user);
}

int lessonCart::storeContents(const QByteArray& body)
{
    const ServiceReply reply = ServiceReply::read(true, body);
    const QJsonValue result = reply.body.value(QStringLiteral("result"));
    // The service's result may be a JSON bool or a number; true and any number but 0 count as
    // success.
    if (!reply.answered() || !(result.isBool() ? result.toBool() : ServiceReply::number(result) != 0))
        return 0;
    int stored = 0;
    try {
        SqLiteService db;
        for (const QJsonValue& v : reply.body.value(QStringLiteral("data")).toArray()) {
            if (!v.isObject())
                continue;
            contentObje record;
            fillContent(record, v.toObject());
            // The name becomes a file name (the video's): one that would make a path is refused.
            if (record.content_id() <= 0 || (!record.name().isEmpty() && !Youtube::isSafeName(record.name()))) {
                qWarning().noquote() << "level card: content entry refused:" << record.content_id();
                continue;
            }
            // The dates are compared for being different, not for being newer, so an older date
            // from the service rewrites the row too. For one new entry, one with another date and
            // one unchanged, the method returns 2.
            const std::unique_ptr<contentObje> row(db.getContentByContentId(record.content_id()));
            if (!row)
                db.addContent(record);
            else if (row->date_modified() != record.date_modified())
                db.updateContents(record);
            else
                continue;
            ++stored;
        }
    } catch (const DbError& e) {
        // An error ends the loop, and the entries counted until then are still returned.
        qWarning().noquote() << "level card: contents not stored:" << e.message();
    }
    return stored;
}

// Needs the languages read by prepare(). A database error counts as content not present, so
// created() goes on towards a fetch instead of committing a level it could not check.
bool lessonCart::lessonExistsOnRealPath() const
{
    if (!m_level || !veriler || !m_languagesRead)
        return false;
    try {
        return LessonDownloader(m_level, veriler).complete(m_level->levelno());
    } catch (const DbError&) {
        return false;
    }
}

void lessonCart::created()
{
    // The decision falls once. A button pressed before the view reports in sets m_decided as well,
    // so a late call here cannot start a second course of action.
    if (m_decided || m_done || fetching())
        return;
    m_decided = true;
    if (!m_level || !veriler || !m_languagesRead) {
        cannotFetch("LESSON_FETCH_FAILED");
        return;
    }
    if (lessonExistsOnRealPath()) {
        commit();
        return;
    }
    NetworkState* net = NetworkState::instance();
    if (net->connected() || net->wifi())
        loadLevelVariables();
    else
        cannotFetch("NO_CONNECTION");
}

void lessonCart::loadLevelVariables()
{
    // Only one downloader exists at a time: while m_downloader is set, another press of the button
    // is ignored.
    if (m_done || fetching() || !m_level || !veriler)
        return;
    m_decided = true;
    try {
        m_downloader = new LessonDownloader(m_level, veriler, this);
    } catch (const DbError& e) {
        qWarning().noquote() << "level card: no downloader:" << e.message();
        cannotFetch("LESSON_FETCH_FAILED");
        return;
    }
    // The handlers hold this pointer rather than the member, because dispose() and cannotFetch()
    // clear the member while the object lives on until its deferred deletion and may still report.
    LessonDownloader* d = m_downloader;
    connect(d, &LessonDownloader::progressChanged, this, [this, d] { setProgress(d->progress()); });
    connect(d, &LessonDownloader::txtdownloadingInfoChanged, this, [this, d] { setInfo(d->txtdownloadingInfo()); });
    connect(d, &LessonDownloader::success, this, &lessonCart::fetched);
    // The alert is chosen when the fetch fails, not when it starts: a connection lost halfway
    // gives NO_CONNECTION, a failure with the network up gives LESSON_FETCH_FAILED.
    connect(d, &LessonDownloader::error, this, [this] {
        if (!m_done)
            cannotFetch(NetworkState::instance()->connected() || NetworkState::instance()->wifi() ? "LESSON_FETCH_FAILED"
                                                                                                  : "NO_CONNECTION");
    });
    setProgress(0);
    // While it comes, the bar and the archive's name; both buttons wait.
    setState(true, true, false, false, false);
    // Started last, after the connections and the new button state, so that even a report made
    // from inside this call finds the card ready.
    d->indirici(m_level->levelno());
}

void lessonCart::fetched()
{
    if (m_done)
        return;
    setState(false, false, true, true, false);
    commit();
}

void lessonCart::commit()
{
    if (m_done)
        return;
    // Set before the database work and the close, so no second outcome can get past the check
    // above.
    m_done = true;
    try {
        SqLiteService().updateActiveLevel(*m_level);
    } catch (const DbError& e) {
        // Only logged: the content is present, so the card still closes with the commit flag.
        qWarning().noquote() << "level card: active level not stored:" << e.message();
    }
    finish(true, {}, true);
}

void lessonCart::cannotFetch(const char* alertKey)
{
    if (m_done)
        return;
    m_done = true;
    // This may be running inside the downloader's own error signal, so the object is not deleted
    // on the spot.
    if (m_downloader)
        m_downloader->deleteLater();
    m_downloader = nullptr;
    // What is shown is passed back as it was; only the two buttons go dead while the learner reads
    // the alert.
    setState(m_progressShown, m_loadShown, false, m_updateShown, false);
    finishAfterTelling(alert(alertKey), false);
}

QStringList lessonCart::contentPaths() const
{
    // The level's sounds and pictures, and the two languages' whole word-list folders.
    const LessonDownloader d(m_level, veriler);
    // The level and the navigation object must be set; updatePressed() checks both before it comes
    // here.
    const int n = m_level->levelno();
    // path() drops the last part of a name, as a/b/3 gives a/b, so the word lists of other levels
    // in the same folder are deleted along with this one's.
    return {d.presencePath(LessonDownloader::Sounds, n), d.presencePath(LessonDownloader::Pictures, n),
            QFileInfo(d.presencePath(LessonDownloader::MainTexts, n)).path(),
            QFileInfo(d.presencePath(LessonDownloader::LearningTexts, n)).path()};
}

// The answer comes from looking at the disk afterwards, not from what removeTree() returns. All
// the paths are tried even when an earlier one stays, and a link to nothing, which exists() does
// not see, counts as still there.
bool lessonCart::deleteRealFiles() const
{
    bool gone = true;
    for (const QString& path : contentPaths()) {
        removeTree(path);
        gone = gone && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
    }
    return gone;
}

void lessonCart::keepScores()
{
    // The word rows go with the fetch; the level's row keeps their scores, and
    // the exercise menu writes them back into the rebuilt rows.
    SqLiteService db;
    ViewData names;
    names.setUser(m_user);
    auto* learning = new langObje(&names);
    learning->copyFrom(m_learning);
    names.setLearnl(learning);
    names.setLessonNo(m_level->levelno());
    const WordsScore score = db.getWords(names);
    // An empty result is not written, because it would wipe scores the level's row may still hold
    // from an earlier fetch.
    if (score.statics.isEmpty())
        return;
    const std::unique_ptr<LevelObj> row(db.getLevel(*m_level));
    if (!row)
        return;
    row->setWordstatics(score.statics);
    db.updatelevels(*row);
    // The card's copy has to match the row, since commit() later passes this copy to
    // updateActiveLevel().
    m_level->setWordstatics(score.statics);
}

void lessonCart::updatePressed()
{
    if (m_done || fetching() || !m_level || !veriler || !m_languagesRead)
        return;
    m_decided = true;
    setState(m_progressShown, m_loadShown, false, m_updateShown, false);
    try {
        // The scores are saved before anything is deleted. A database error here closes the card
        // with the files and the word rows still in place.
        keepScores();
        if (!deleteRealFiles()) {
            qWarning("level card: the level's content could not be deleted");
            cannotFetch("LESSON_FETCH_FAILED");
            return;
        }
        setInfo({});
        setState(true, true, false, false, false);
        // The rows go after the files, so a deletion that fails above leaves them standing.
        SqLiteService().removeDBVariables(*m_level, m_user.mainlang);
    } catch (const DbError& e) {
        qWarning().noquote() << "level card: fetch again failed:" << e.message();
        cannotFetch("LESSON_FETCH_FAILED");
        return;
    }
    loadLevelVariables();
}

void lessonCart::setState(bool progressShown, bool loadShown, bool loadEnabled, bool updateShown, bool updateEnabled)
{
    m_progressShown = progressShown;
    m_loadShown = loadShown;
    m_loadEnabled = loadEnabled;
    m_updateShown = updateShown;
    m_updateEnabled = updateEnabled;
    // One signal after all five fields are written, so a binding never reads a half-changed state.
    // The enabled getters also look at m_done, so a true passed here has no effect once the card
    // is done.
    emit stateChanged();
}

void lessonCart::setProgress(double value)
{
    if (value == m_progress)
        return;
    m_progress = value;
    emit progressChanged();
}

void lessonCart::setInfo(const QString& text)
{
    if (text == m_info)
        return;
    m_info = text;
    emit downloadInfoChanged();
}
