/*
 * Drives the menu of one level, from preparing its words to leaving for a step. start() first
 * settles the words: existing rows make the menu Ready at once, otherwise MakePackage builds them
 * and its signals lead to onPackageReady() or onPackageFailed(). create() then reads the level and
 * fills the step rows. m_words and m_leaving gate the taps; an accepted one runs through tapFor(),
 * which decides, and tapStep(), which prepares the navigation object and calls go(). Database
 * errors are caught in each step and logged, so the menu itself stays up.
 */
#include "egzersizler.h"

#include "Alerts/Sozluk.h"
#include "ScreenPush.h"
#include "main/services/Login.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/Math_Yardim.h"
#include "main/yardim/PopUpUtils.h"
#include "main/yardim/general.h"
#include "platform/AlertPresenter.h"
#include "platform/AppPaths.h"
#include "platform/DeviceInfo.h"
#include "platform/NetworkState.h"
#include "platform/ResourceManager.h"
#include "platform/SettingsStore.h"
#include "platform/SoundDevices.h"
#include "vuk/FacebookHelper.h"
#include "vuk/MakePackage.h"

#include <QFile>

#include <algorithm>
#include <memory>

namespace {

// Returns a reference to the one shared opener, so setDictionaryOpener() can assign through it. An
// empty function makes dictionaryAvailable() false.
egzersizler::DictionaryOpener& dictionaryOpener()
{
    // The dictionary dialog unless a test puts another opener in its place.
    static egzersizler::DictionaryOpener opener = [](const langObje& main, const langObje& learning) {
        Sozluk::open(main, learning);
    };
    return opener;
}

QString alert(const QString& key) { return ResourceManager::instance()->getString(QStringLiteral("alerts"), key); }

// Without a presenter the text is dropped silently.
void tell(const QString& text)
{
    if (AlertPresenter* p = AlertPresenter::instance())
        p->showInfo(text);
}

} // namespace

// ---------------------------------------------------------------------------
// StepList

int StepList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_items.size()); }

QVariant StepList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const StepItem& s = m_items.at(index.row());
    switch (role) {
    case NameRole: return s.name;
    case TitleRole: return s.title;
    case IsOpenRole: return s.isopen;
    case IconRole: {
        // A picture that is not on disk gives an empty URL instead of a broken link.
        const QString file = AppPaths::appFile(QStringLiteral("assets/gameicons/") + s.icon);
        return QFile::exists(file) ? QUrl::fromLocalFile(file) : QUrl();
    }
    case BgRole: return s.bg;
    case OranRole: return s.oran;
    case TotalRole: return s.total;
    // The total > 0 test keeps a row without a goal from counting as done: 40 of 40 is done, 0 of
    // 0 is not.
    case DoneRole: return s.total > 0 && s.oran >= s.total;
    case TappableRole: return egzersizler::takesTap(s);
    default: return {};
    }
}

QHash<int, QByteArray> StepList::roleNames() const
{
    return {{NameRole, "name"}, {TitleRole, "titleKey"}, {IsOpenRole, "isopen"}, {IconRole, "icon"},
            {BgRole, "bg"},     {OranRole, "oran"},   {TotalRole, "total"},   {DoneRole, "done"}, {TappableRole, "tappable"}};
}

// Replaces all rows in one model reset. countChanged comes after the reset has ended, so listeners
// already read the new count.
void StepList::setItems(const QList<StepItem>& items)
{
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items = items;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

// A row out of range gives an empty name, which matches no step in tapStep().
QString StepList::nameAt(int row) const { return row >= 0 && row < m_items.size() ? m_items.at(row).name : QString(); }

// ---------------------------------------------------------------------------
// The rules

QList<StepItem> egzersizler::createButtons(const LevelObj& l, bool hasVideo)
{
    const bool practised = l.konus() == 40 && l.dinle() == 40 && l.oku() == 40 && l.yaz() == 40;
    QList<StepItem> items;
    if (hasVideo)
        items << StepItem{"video", "VIDEO", true, "play-button.png", "#8E6CEF", l.video(), 1};
    // From "image" to "word" a row opens when the one before it stands at exactly 40: with konus
    // 40 and dinle 12, "image" is open and "popquiz" still closed. "learn" is open from the start,
    // while "speak" waits for the download.
    items << StepItem{"learn", "LETS_BEGIN", true, "favorites.png", "#1E88E5", l.lastpart(), 10}
          << StepItem{"speak", "SPEAK", l.isdownloaded() != 0, "chat.png", "#2EB872", l.konus(), 40}
          << StepItem{"image", "LISTENING_TEST", l.konus() == 40, "headphones.png", "#FF8A3D", l.dinle(), 40}
          << StepItem{"popquiz", "READING_TEST", l.dinle() == 40, "book.png", "#E5484D", l.oku(), 40}
          << StepItem{"word", "WRITING_TEST", l.oku() == 40, "edit.png", "#00A3A3", l.yaz(), 40}
          << StepItem{"exam", "MAKE_TEST", l.isdownloaded() != 0 && practised, "trophy.png", "#E0A800",
                      l.levelpoint(), 80};
    return items;
}

// The values are screen, soruTipi, code and refusal, in that order. Video and speak leave soruTipi
// empty so that the navigation object keeps its own. An unknown name gives an empty result, which
// tapStep() ignores.
StepTap egzersizler::tapFor(const QString& name, const LevelObj& l)
{
    if (name == QLatin1String("video"))
        return {"videoizle", {}, "l", {}};
    if (name == QLatin1String("speak"))
        return {"konusma", {}, "s", {}};
    if (name == QLatin1String("learn"))
        return {"ogretici", "o", "o", {}};
    if (name == QLatin1String("exam")) {
        // The assessment's own rule: reading, listening and the tutor's words done.
        if (l.oku() == 40 && l.dinle() == 40 && l.kesfet() == 40)
            return {"degerlendirme", "r", "r", {}};
        // Only the refusal is filled in, so tapStep() shows the text and returns before it stores
        // or pushes anything.
        return {{}, {}, {}, "COMPLATE_LEARN"};
    }
    if (name == QLatin1String("image"))
        return {"dinleme", "t", "t", {}};
    if (name == QLatin1String("popquiz"))
        return {"okuma", "p", "p", {}};
    if (name == QLatin1String("word"))
        return {"yazma", "f", "f", {}};
    return {};
}

// For example, levelpoint 20, konus 40, oku 30, dinle 40 and yaz 0 add up to 130 of 240, which
// shows as 54.
int egzersizler::percentOf(const LevelObj& l)
{
    return Math_Yardim().yuzdeHesapla(l.levelpoint() + l.konus() + l.oku() + l.dinle() + l.yaz(), MaxPoints);
}

void egzersizler::setDictionaryOpener(DictionaryOpener opener) { dictionaryOpener() = std::move(opener); }

bool egzersizler::dictionaryAvailable() const { return bool(dictionaryOpener()); }

// ---------------------------------------------------------------------------
// The screen

egzersizler::egzersizler(QQuickItem* parent) : Screen(parent) {}

egzersizler::~egzersizler() = default;

void egzersizler::start()
{
    // Taken before initialise(), as restoreScores() builds its key from both languages and
    // tapStep() puts them back later.
    m_mainl = viewData()->mainl();
    m_learnl = viewData()->learnl();
    initialise();
    create();
}

// Each successful path sends the level once: here when the rows already exist, or from
// onPackageReady() after a build.
void egzersizler::initialise()
{
    QList<vukObject> words;
    try {
        SqLiteService db;
        words = db.getWordsResult(*viewData());
    } catch (const DbError& e) {
        qWarning().noquote() << "exercise menu: words not read:" << e.message();
        onPackageFailed();
        return;
    }
    if (words.isEmpty()) {
        buildWords();
        return;
    }
    setWords(Ready);
    sendLevel();
}

void egzersizler::buildWords()
{
    setWords(Building);
    try {
        m_package = new MakePackage(viewData(), this);
    } catch (const DbError& e) {
        qWarning().noquote() << "exercise menu: word package not made:" << e.message();
        onPackageFailed();
        return;
    }
    // The connections are made after construction, so MakePackage must report its result only once
    // its constructor has returned.
    connect(m_package, &MakePackage::success, this, &egzersizler::onPackageReady);
    connect(m_package, &MakePackage::error, this, &egzersizler::onPackageFailed);
}

// The package is released with deleteLater() because this slot runs on the package's own signal;
// deleting it directly would destroy the sender while it is still emitting.
void egzersizler::onPackageReady()
{
    if (m_package)
        m_package->deleteLater();
    try {
        // The scores go in before Ready opens the steps, so no step can start on words that still
        // lack them.
        restoreScores();
    } catch (const DbError& e) {
        qWarning().noquote() << "exercise menu: word scores not restored:" << e.message();
        onPackageFailed();
        return;
    }
    setWords(Ready);
    // The level goes up only now that its points can be read from its words.
    sendLevel();
}

// wordstatics holds one digit per word, by position: "201" gives word 1 the score 2, word 2 the
// score 0 and word 3 the score 1. A level without stored scores returns early, which the caller
// treats as success.
void egzersizler::restoreScores()
{
    SqLiteService db;
    std::unique_ptr<LevelObj> level(viewData()->levelobje() ? db.getLevel(*viewData()->levelobje()) : nullptr);
    if (!level || level->wordstatics().isEmpty() || !m_mainl || !m_learnl)
        return;
    const QString key = SqLiteService::wordKey(m_mainl->sortlang(), m_learnl->sortlang(), level->levelid());
    const QString scores = level->wordstatics();
    for (int i = 0; i < scores.size(); ++i) {
        const int digit = scores.at(i).digitValue();
        // digitValue() is -1 for a character that is no digit. That word is skipped, but its
        // position still counts, so the later scores stay with their own words.
        if (digit >= 0)
            db.senkronizeWords(key, i + 1, digit, viewData()->user().id);
    }
}

// Also called directly when reading the words or making the package throws, so there may be no
// package to release.
void egzersizler::onPackageFailed()
{
    if (m_package) {
        qWarning().noquote() << "exercise menu: word package failed:" << m_package->lastError();
        m_package->deleteLater();
    }
    setWords(Failed);
    // Told once the screen is the one shown (this may run while it is pushed).
    QMetaObject::invokeMethod(this, [] { tell(alert(QStringLiteral("WORDS_NOT_READY"))); }, Qt::QueuedConnection);
}

void egzersizler::retryWords()
{
    // Accepted only from Failed, which keeps a second package from being started while one is
    // being built.
    if (m_words == Failed && viewData())
        buildWords();
}

void egzersizler::create()
{
    SoundPlayer::stopAll();
    try {
        SqLiteService db;
        // The flag is set only after createTables() has returned; if that throws, the next visit
        // tries again.
        if (auto settings = SettingsStore::open(); !settings->value(QStringLiteral("dbupdate")).toBool()) {
            db.createTables();
            settings->setValue(QStringLiteral("dbupdate"), true);
        }
        if (LevelObj* given = viewData()->levelobje()) {
            // Both objects are children of this screen and are replaced on each run. The QPointers
            // turn null on delete, so a read that throws afterwards leaves null and not a dangling
            // pointer.
            delete m_video;
            m_video = db.getVideo(*given, viewData()->user().mainlang, this);
            delete m_level;
            m_level = db.getLevel(*given, this);
        }
    } catch (const DbError& e) {
        qWarning().noquote() << "exercise menu: level not read:" << e.message();
    }
    if (m_level) {
        m_title = general().getLangTitle(*m_level);
        m_icon = QUrl::fromLocalFile(AppPaths::appFile(QStringLiteral("assets/levelicons/%1.png").arg(m_level->levelid())));
        m_percent = percentOf(*m_level);
        // No video for the level simply means no video row.
        m_steps.setItems(createButtons(*m_level, m_video != nullptr));
    }
    emit levelChanged();
    new FacebookHelper(this);
}

// Reads the level afresh from the database and does not use m_level, which is still null when
// initialise() calls this ahead of create().
void egzersizler::sendLevel()
{
    if (!viewData() || !viewData()->levelobje())
        return;
    try {
        SqLiteService db;
        std::unique_ptr<LevelObj> level(db.getLevel(*viewData()->levelobje()));
        if (level)
            Login::detached()->updatelevel(*level, *viewData());
    } catch (const DbError& e) {
        qWarning().noquote() << "exercise menu: level not sent:" << e.message();
    }
}

void egzersizler::setWords(Words w)
{
    if (w == m_words)
        return;
    m_words = w;
    emit wordsChanged();
}

// A successful push sets m_leaving, which blocks further pushes until activated() clears it. A
// failed push leaves it false, so the learner can tap again.
bool egzersizler::go(const QString& screen)
{
    if (m_leaving || !viewData())
        return false;
    m_leaving = ScreenPush::to(screen, viewData());
    return m_leaving;
}

void egzersizler::tap(int row) { tapStep(m_steps.nameAt(row)); }

void egzersizler::tapStep(const QString& name)
{
    // m_level can be null when its read failed in create(); taps then do nothing.
    if (m_words != Ready || m_leaving || !m_level || !viewData())
        return;
    const QList<StepItem> items = m_steps.items();
    const auto step = std::find_if(items.begin(), items.end(), [&](const StepItem& s) { return s.name == name; });
    if (step == items.end() || !takesTap(*step))
        return;
    const StepTap t = tapFor(name, *m_level);
    if (!t.refusal.isEmpty()) {
        tell(alert(t.refusal));
        return;
    }
    if (t.screen.isEmpty())
        return;
    // Puts back the languages this menu started with if the navigation object has others by now. A
    // language object destroyed meanwhile reads as null and is left alone.
    if (m_learnl && viewData()->learnl() != m_learnl)
        viewData()->setLearnl(m_learnl);
    if (m_mainl && viewData()->mainl() != m_mainl)
        viewData()->setMainl(m_mainl);
    if (!t.soruTipi.isEmpty())
        viewData()->setSoruTipi(t.soruTipi);
    try {
        // Database first, then memory: if the write throws, m_level keeps its old active game. The
        // step opens either way.
        SqLiteService().updateActiveGame(*m_level, t.code);
        m_level->setActivegame(t.code);
    } catch (const DbError& e) {
        qWarning().noquote() << "exercise menu: active game not stored:" << e.message();
    }
    go(t.screen);
}

void egzersizler::showWordResults() { go(QStringLiteral("kelimeler")); }

void egzersizler::showLevelList() { go(QStringLiteral("konu_listesi")); }

void egzersizler::showDictionary()
{
    NetworkState* net = NetworkState::instance();
    // Either kind of connection is enough; with neither, the learner gets the notice and no dialog
    // opens.
    if (!(net->connected() || net->wifi())) {
        tell(alert(QStringLiteral("DICTIONARY_INFO")));
        return;
    }
    if (!dictionaryOpener() || !viewData() || !viewData()->levelobje())
        return;
    try {
        SqLiteService db;
        std::unique_ptr<langObje> main(db.getLangByID(viewData()->user().mainlang));
        std::unique_ptr<langObje> learning(db.getLangByID(viewData()->levelobje()->learninglangid()));
        // Both languages are freed when this block ends, so an opener that needs them after
        // returning has to copy them.
        dictionaryOpener()(*main, *learning);
    } catch (const DbError& e) {
        qWarning().noquote() << "exercise menu: dictionary languages not read:" << e.message();
    }
}

void egzersizler::exitApplication() { DeviceInfo::instance()->exitApplication(); }

// Unlike the header's back button, the key also closes open popups, and does so before the level
// list is pushed.
void egzersizler::backKey()
{
    PopUpUtils().closeAllPopups();
    showLevelList();
}
