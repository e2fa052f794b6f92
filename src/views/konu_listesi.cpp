/*
 * Runs the level list from its first display to its departure. shown calls create, which opens the
 * database and a wait popup, synchronises if needed and fills the grid through createLessons. The
 * view answers with rowShown, which removes the popup and starts either a scroll to the active
 * level or the timed steps that open a level after a placement. The change of language ends in a
 * new instance of this screen, a reset in the start view. Dialogs, replies and timers can come
 * back after departure, which is why the flow tests hasLeft again and again.
 */
#include "konu_listesi.h"

#include "Alerts/ayarlar.h"
#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "Alerts/dilsec.h"
#include "Alerts/evethayir.h"
#include "LevelSync.h"
#include "component/lessons/lessonCart.h"
#include "dorv.h"
#include "main/services/Login.h"
#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/PopUpUtils.h"
#include "platform/AppPaths.h"
#include "platform/DeviceInfo.h"
#include "platform/NetworkState.h"
#include "platform/ResourceManager.h"
#include "platform/SettingsStore.h"
#include "platform/Timers.h"
#include "vuk/FacebookHelper.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSettings>
#include <QSignalBlocker>

#include <filesystem>
#include <memory>

Q_LOGGING_CATEGORY(lcLevels, "dorv.levels")

namespace {

const QString kLoaded = QStringLiteral("yuklendi");

bool online()
{
    const NetworkState* n = NetworkState::instance();
    return n->connected() || n->wifi();
}

QString alerts(const char* key, const QVariantList& params = {})
{
    return ResourceManager::instance()->getString(QStringLiteral("alerts"), QLatin1String(key), params);
}

} // namespace

// The label depends on an object that can be swapped, so the inner connection moves along with it.
// The old ViewData is disconnected first, or its changes would go on refreshing the label of the
// new one.
konu_listesi::konu_listesi(QQuickItem* parent) : Screen(parent), m_levels(new LevelListModel(this))
{
    connect(this, &Screen::viewDataChanged, this, [this] {
        if (m_watched)
            disconnect(m_watched, nullptr, this, nullptr);
        m_watched = viewData();
        if (m_watched)
            connect(m_watched, &ViewData::learnlChanged, this, &konu_listesi::langLabelChanged);
        emit langLabelChanged();
    });
}

// Only marks the screen as left and removes the popups. The database service and the sync are
// children of this object, and QObject deletes them afterwards.
konu_listesi::~konu_listesi()
{
    const QSignalBlocker quiet(this);
    markLeft();
    if (m_wait)
        m_wait->remove();
    if (m_changeWait)
        m_changeWait->remove();
}

// Gives an empty string while no learning language is set, which is the case until create has read
// it. A device set to Turkish gets show(), others get eng().
QString konu_listesi::langLabel() const
{
    const langObje* l = viewData() ? viewData()->learnl() : nullptr;
    if (!l)
        return {};
    return DeviceInfo::instance()->systemLanguageCode() == QLatin1String("tr") ? l->show() : l->eng();
}

void konu_listesi::start()
{
    // The flow starts once the navigator has made this the active screen, so
    // that its dialogs open over it.
    waitUntilShown();
}

void konu_listesi::shown() { create(); }

void konu_listesi::pushedOver() { leave(); }

// Runs step after ms milliseconds unless the screen has been left by then. With this as the
// context, a destroyed screen gets no call either.
template <class F>
void konu_listesi::later(int ms, F&& step)
{
    Timers::singleShot(ms, this, [this, step = std::forward<F>(step)]() mutable {
        if (!hasLeft())
            step();
    });
}

// m_db doubles as the mark that the flow has started: when the screen is shown a second time,
// nothing is opened or read again.
void konu_listesi::create()
{
    if (m_db || hasLeft())
        return;
    m_db = new SqLiteService(this);
    m_wait = PopupDialog::open<bekleyin>();

    bool ready = true;
    try {
        viewData()->setMainl(m_db->getLangByID(viewData()->user().mainlang));
        // A learning language already set is kept, because pushListFor sets the newly chosen one
        // before it pushes this screen. Reading the user's stored language here would undo that
        // choice.
        if (!viewData()->learnl())
            viewData()->setLearnl(m_db->getLangByID(viewData()->user().learninglang));
    } catch (const DbError& e) {
        qCWarning(lcLevels) << "languages of the learner not read:" << e.message();
        ready = false;
    }
    emit langLabelChanged();

    const bool loaded = SettingsStore::open()->value(kLoaded).toBool();
    // The sync needs both languages, a network and an installation not yet marked as loaded.
    // Otherwise the grid is filled at once from the local rows.
    if (ready && online() && !loaded) {
        m_sync = new LevelSync(viewData(), m_db, this);
        connect(m_sync, &LevelSync::learningLangRefreshed, this, &konu_listesi::langLabelChanged);
        connect(m_sync, &LevelSync::buildNow, this, [this] { createLessons(); });
        connect(m_sync, &LevelSync::finished, this, [this](bool synced) { createLessons(synced); });
        m_sync->start();
    } else {
        createLessons();
    }
    new FacebookHelper(this);
}

// Does its work once: markLeft answers false on a further call, for instance when wipe has left
// the screen and another one is then pushed over it.
void konu_listesi::leave()
{
    if (!markLeft())
        return;
    if (m_sync)
        m_sync->cancel();
    if (m_classes)
        m_classes->deleteLater();
    // Its waits belong to this screen, not to the one pushed over it.
    if (m_wait)
        m_wait->remove();
    if (m_changeWait)
        m_changeWait->remove();
}

// Stays silent when the row is unchanged, so a second tap on the same row emits nothing.
void konu_listesi::select(int row)
{
    if (row == m_selected)
        return;
    m_selected = row;
    emit selectedIndexChanged();
}

// Can run more than once, since the sync may ask for a build before it finishes and again at its
// end. Each run refills the grid and arms rowShown anew.
void konu_listesi::createLessons(bool markLoaded)
{
    if (hasLeft() || !viewData() || !viewData()->learnl())
        return;
    const langObje& learn = *viewData()->learnl();
    // Owned here and needed only for its number. If the read fails it stays null and the grid gets
    // no selection (-1), but the rows are still shown.
    std::unique_ptr<LevelObj> active;
    QList<LevelObj*> rows;
    try {
        active.reset(m_db->getActiveLevel(learn.id(), viewData()->user().id));
    } catch (const DbError& e) {
        qCWarning(lcLevels) << "active level not read:" << e.message();
    }
    if (markLoaded) {
        // Written once per installation: a write of the store costs a file sync.
        const auto store = SettingsStore::open();
        if (!store->value(kLoaded).toBool())
            store->setValue(kLoaded, true);
    }
    {
        SqLiteService reader;
        rows = reader.getLevelsResult(viewData()->user(), learn);
    }
    // The grid may add its rows while it takes them.
    m_awaitingRow = true;
    m_levels->setLevels(rows);
    select(active ? m_levels->rowOfLevel(active->levelno()) : -1);
    emit built();
    // An empty grid shows no row: the wait ends here.
    if (m_levels->count() == 0)
        rowShown();
}

// The view calls this for rows as they appear, but only the first one after a fill counts:
// m_awaitingRow is cleared at once, and later calls return at the top.
void konu_listesi::rowShown()
{
    if (!m_awaitingRow || hasLeft())
        return;
    m_awaitingRow = false;
    if (m_wait)
        m_wait->remove();
    const bool placement = viewData() && viewData()->sts();
    const int level = viewData() ? viewData()->level() : 0;
    // The placement flag is used up here, so a later fill scrolls to the active level and does not
    // open the placement level a second time. Its value and the level were copied above, because
    // the step runs a second later.
    if (placement)
        viewData()->setSts(false);
    later(1000, [this, placement, level] { placement ? placementScroll(level) : scrollToActive(); });
}

// First of three steps a second apart: the scroll comes 1 s after the first row, the opening after
// 2 s, the message after 3 s. If the level is not in the grid, the chain ends here and nothing is
// opened.
void konu_listesi::placementScroll(int level)
{
    // Placement arrival: scroll, then open the level, then tell the learner.
    const int row = m_levels->rowOfLevel(level);
    if (row < 0)
        return;
    emit positionRequested(row);
    later(1000, [this, level] { placementOpen(level); });
}

// Reads the active level from the database again and scrolls only if the grid has a row for it. A
// failed read costs just the scroll.
void konu_listesi::scrollToActive()
{
    if (!viewData() || !viewData()->learnl())
        return;
    try {
        std::unique_ptr<LevelObj> active(m_db->getActiveLevel(viewData()->learnl()->id(), viewData()->user().id));
        const int row = active ? m_levels->rowOfLevel(active->levelno()) : -1;
        if (row >= 0)
            emit positionRequested(row);
    } catch (const DbError& e) {
        qCWarning(lcLevels) << "active level not read:" << e.message();
    }
}

void konu_listesi::placementOpen(int level)
{
    // Looked up again by level number, because a sync that finishes in the meantime can refill the
    // grid and move or replace the row.
    const int row = m_levels->rowOfLevel(level);
    LevelObj* l = m_levels->at(row);
    if (!l)
        return;
    // The row is changed and redrawn before it is stored. If storing fails, that is only logged:
    // the upload, the sound and the message follow all the same.
    l->setIsopen(1);
    m_levels->refresh(row);
    try {
        m_db->updatelevels(*l);
    } catch (const DbError& e) {
        qCWarning(lcLevels) << "opened level not stored:" << e.message();
    }
    // The upload names this level, so its points come from its own words.
    ViewData names;
    names.setUser(viewData()->user());
    names.setMainl(viewData()->mainl());
    names.setLearnl(viewData()->learnl());
    // Set on the local copy, so the shared ViewData keeps the lesson number it had.
    names.setLessonNo(l->levelno());
    Login::detached()->updatelevel(*l, names);
    new Sescal(QStringLiteral("sound/win.mp3"), this);
    later(1000, [this, level] { placementMessage(level); });
}

void konu_listesi::placementMessage(int level)
{
    PopupDialog::open<bilgi>(alerts("STS_OPENED_LEVEL", {level}));
    emit placementShown(level);
}

// A closed level is selected as well, but only an open one gets its card.
void konu_listesi::tapLevel(int row)
{
    if (hasLeft())
        return;
    select(row);
    LevelObj* level = m_levels->at(row);
    if (!level || level->isopen() == 0)
        return;
    // The card stays open for as long as the learner likes, and the grid can be refilled behind
    // it. The guarded pointer turns null if the level is deleted, and the answer is then ignored.
    QPointer<LevelObj> tapped = level;
    PopupDialog::ask<lessonCart>(this, {}, [this, tapped](bool commit) {
        if (!commit || !tapped || hasLeft() || !viewData())
            return;
        viewData()->setLessonNo(tapped->levelno());
        // The next screen gets a copy, since the tapped object belongs to the grid's rows and may
        // go with them.
        viewData()->setLevelobje(tapped->clone());
        if (dorv* app = dorv::instance())
            app->push(dorv::screenUrl(QStringLiteral("egzersizler")), viewData());
    }, [this, level](lessonCart& card) {
        card.veriler = viewData();
        card.setLevel(level);
    });
}

void konu_listesi::openSettings()
{
    if (hasLeft() || !viewData())
        return;
    PopupDialog::open<ayarlar>({}, [this](ayarlar& dialog) { dialog.veriler = viewData(); });
}

// Ends the application instead of going back a screen.
void konu_listesi::backKey()
{
    PopUpUtils().closeAllPopups();
    DeviceInfo::instance()->exitApplication();
}

// ---- reset all ---------------------------------------------------------------

void konu_listesi::resetAll()
{
    if (hasLeft())
        return;
    PopupDialog::ask<evethayir>(
        this, alerts("RESET_ALL"),
        [this](bool commit) {
            // Tested again because the question may be answered after the screen was left.
            if (commit && !hasLeft())
                wipe();
        },
        [](evethayir& ask) { ask.ikon = QStringLiteral("question"); });
}

// Works through both names even if one fails, so the caller can report all that is left. With
// neither present the list is empty, which counts as success.
QStringList konu_listesi::removeLocalData(const QString& storage)
{
    namespace fs = std::filesystem;
    QStringList failed;
    for (const QString& name : {QStringLiteral("verazodoza.va"), QStringLiteral("videvirazo")}) {
        const fs::path path = fs::path(QDir(storage).filePath(name).toStdString());
        std::error_code ec;
        // symlink_status and remove_all look at links themselves, never at their targets.
        if (!fs::exists(fs::symlink_status(path, ec)))
            continue;
        // The error_code form reports a failure instead of throwing. A path is listed if an error
        // was reported or if it is still there, so a folder that was only partly emptied is listed
        // too.
        fs::remove_all(path, ec);
        if (ec || fs::exists(fs::symlink_status(path)))
            failed << QDir::toNativeSeparators(QString::fromStdString(path.string()));
    }
    return failed;
}

// The order matters: leave the screen, delete its service, close the connection, then delete the
// files. Leaving first keeps pending timer steps from using m_db after it is gone.
void konu_listesi::wipe()
{
    leave();
    delete m_db;
    m_db = nullptr;
    // The thread's one connection lets go of the file before it is deleted;
    // services still alive then fail instead of writing into a deleted file.
    DbConnection::forCurrentThread()->close();
    const QStringList failed = removeLocalData(AppPaths::storageFolder());
    dorv* app = dorv::instance();
    if (failed.isEmpty()) {
        if (app)
            app->backToFirst();
        return;
    }
    qCWarning(lcLevels) << "reset: not deleted:" << failed;
    // The start view comes back once the learner has read why.
    bilgi* told = PopupDialog::open<bilgi>(alerts("RESET_FAILED", {failed.join(QStringLiteral(", "))}));
    if (!told) {
        if (app)
            app->backToFirst();
        return;
    }
    if (app)
        connect(told, &PopupDialog::closed, app, [app] {
            // Queued, so that the dialog finishes emitting closed before the screens are changed.
            QMetaObject::invokeMethod(app, &dorv::backToFirst, Qt::QueuedConnection);
        });
}

// ---- change of learning language -------------------------------------------------

void konu_listesi::dildegistir()
{
    // An open wait popup means a change is already under way, so a second request is ignored.
    if (hasLeft() || !viewData() || m_changeWait)
        return;
    m_changeWait = PopupDialog::open<bekleyin>(alerts("WAIT_PLS"));
    if (!online())
        return classesForChange(false, {});
    auto* l = new Login(this);
    // Remembers which request is current. The handlers compare their own l with it, so an answer
    // that comes after classesForChange has cleared m_classes is dropped.
    m_classes = l;
    connect(l, &Login::success, this, [this, l] {
        if (l == m_classes && !hasLeft())
            classesForChange(true, l->getData());
    });
    connect(l, &Login::error, this, [this, l] {
        if (l == m_classes && !hasLeft())
            classesForChange(false, {});
    });
    l->getClasses(viewData()->user().id);
}

// Ends the wait and turns either the server's classes or the stored languages into the chooser's
// list. It can run inside a signal of the Login object, hence deleteLater and not delete.
void konu_listesi::classesForChange(bool ok, const QString& body)
{
    if (m_classes)
        m_classes->deleteLater();
    m_classes = nullptr;
    if (m_changeWait)
        m_changeWait->remove();
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
    QList<langObje*> langs;
    auto* db = m_db ? m_db : new SqLiteService(this);
    if (ok && doc.isObject()) {
        const QJsonArray classes
            = doc.object().value(QStringLiteral("data")).toObject().value(QStringLiteral("classes")).toArray();
        for (const QJsonValue& c : classes) {
            const QJsonObject cls = c.toObject();
            // Going through QVariant accepts a number as well as a numeric string: 3 and "3" both
            // give 3, where QJsonValue::toInt would turn the string into 0. A missing key gives 0.
            const int langId = cls.value(QStringLiteral("ogrenimDili")).toVariant().toInt();
            const int classId = cls.value(QStringLiteral("SinifID")).toVariant().toInt();
            // The try stands inside the loop, so one language that cannot be read or stored is
            // skipped while the others still reach the chooser.
            try {
                langObje* lang = db->getLangByID(langId, this);
                lang->setClass_id(classId);
                db->updateLangs(*lang);
                langs << lang;
            } catch (const DbError& e) {
                qCInfo(lcLevels) << "class of an unknown language skipped:" << langId << e.message();
            }
        }
    } else {
        // Offline, or the classes could not be fetched: the languages stored here.
        try {
            langs = db->getRegisteredLangs(this);
        } catch (const DbError& e) {
            qCWarning(lcLevels) << "registered languages not read:" << e.message();
        }
    }
    // Called with an empty list too, when no language could be read.
    openChooser(langs);
}

void konu_listesi::openChooser(const QList<langObje*>& langs)
{
    // The callback answers true only when the choice was taken up. A cancel, an empty choice or a
    // screen already left changes nothing.
    dilsec::choose(langs, viewData()->user(), [this](bool commit, langObje* chosen) {
        if (!commit || !chosen || hasLeft())
            return false;
        languageChosen(*chosen);
        return true;
    });
}

// Stores the choice, then makes sure the language has level rows before its list is pushed.
// Existing rows lead straight to pushListFor; otherwise levelExecute creates them and its signals
// decide how it goes on.
void konu_listesi::languageChosen(const langObje& chosen)
{
    // This copy belongs to the function until pushListFor takes it over; the failure paths delete
    // it.
    auto* lang = chosen.clone();
    try {
        // A language added in the chooser comes back with its new class.
        if (lang->class_id() != 0)
            m_db->updateLangs(*lang);
        m_db->changeActiveLanguage(lang->id());
        // Read only to learn whether there are rows. The objects belong to the caller and are
        // deleted at once.
        const QList<LevelObj*> existing = m_db->getLevels(viewData()->user().id, lang->id());
        const bool hasRows = !existing.isEmpty();
        qDeleteAll(existing);
        if (hasRows)
            return pushListFor(lang);
        // The new list is pushed once its rows are stored.
        m_rowsDb = new SqLiteService(this);
        // Both signals are connected before levelExecute starts, so an answer given during the
        // call is not missed.
        connect(m_rowsDb, &SqLiteService::onComplate, this, [this, lang] { pushListFor(lang); });
        connect(m_rowsDb, &SqLiteService::error, this, [this, lang](const QString& message) {
            qCWarning(lcLevels) << "level rows not created:" << message;
            delete lang;
            setOpacity(1);
            PopupDialog::open<bilgi>(alerts("LEVELS_NOT_CREATED"));
        });
        m_rowsDb->levelExecute(viewData()->user(), *lang);
    } catch (const DbError& e) {
        qCWarning(lcLevels) << "language not changed:" << e.message();
        delete lang;
        setOpacity(1);
        PopupDialog::open<bilgi>(alerts("LEVELS_NOT_CREATED"));
    }
}

// Takes over lang: it is deleted if the screen was left in the meantime, otherwise handed to the
// ViewData. That happens before the push, because the new list reads its language from there.
void konu_listesi::pushListFor(langObje* lang)
{
    if (hasLeft() || !viewData()) {
        delete lang;
        return;
    }
    viewData()->setLearnl(lang);
    if (dorv* app = dorv::instance())
        app->push(dorv::screenUrl(QStringLiteral("konu_listesi")), viewData());
}
