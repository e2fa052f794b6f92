#include "dorv.h"

#include "Alerts/DialogAlertPresenter.h"
#include "main/veritabani/DbConnection.h"
#include "main/yardim/Rateme.h"
#include "main/yardim/general.h"
#include "platform/ResourceManager.h"
#include "platform/AppPaths.h"
#include "vuk/ViewData.h"

#include <QFont>
#include <QFontDatabase>
#include <QFuture>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {
dorv* g_app = nullptr;
}

namespace {

// One embedded font file; its family name, or empty (warned) when it failed.
QString addFont(const char* file)
{
    const QString path = AppPaths::appFile(QStringLiteral("fonts/") + QLatin1String(file));
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        qWarning().noquote() << "font not loaded:" << path;
        return {};
    }
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

struct ScriptFonts
{
    QString naskh, hebrew, korean;
    bool ok() const { return !naskh.isEmpty() && !hebrew.isEmpty() && !korean.isEmpty(); }
};

// Arabic, Hebrew and Korean: no first screen shows them, and reading the
// Korean file alone costs more than the rest of the start. They load on a
// worker once the first frame is up (the font database is thread-safe).
QFuture<ScriptFonts>& scriptFonts()
{
    static QFuture<ScriptFonts> future;
    return future;
}

void startScriptFonts()
{
    if (scriptFonts().isValid())
        return;
    scriptFonts() = QtConcurrent::run([] {
        return ScriptFonts{addFont("NotoNaskhArabic-Regular.ttf"), addFont("NotoSansHebrew-Regular.ttf"),
                           addFont("NanumGothic.ttf")};
    });
}

// The screens ask for these names; the files report their own families.
// Hebrew text in "arabicFont" falls back to the second family. Runs on the
// UI thread: the substitution table has no lock.
bool applyScriptFonts()
{
    static int state = 0; // 0 not yet, 1 done, -1 a file failed
    if (state != 0)
        return state > 0;
    const ScriptFonts f = scriptFonts().result();
    QStringList arabic;
    for (const QString& family : {f.naskh, f.hebrew})
        if (!family.isEmpty())
            arabic << family;
    QFont::insertSubstitutions(QStringLiteral("arabicFont"), arabic);
    if (!f.korean.isEmpty())
        QFont::insertSubstitution(QStringLiteral("gulim"), f.korean);
    state = f.ok() ? 1 : -1;
    return f.ok();
}

// Roboto: the first screen's text. The first font added also reads the
// system's font configuration, so a worker does both while the UI thread
// loads the window's QML; the window is made once they are in.
QFuture<bool>& robotoFonts()
{
    static QFuture<bool> future;
    return future;
}

void startRobotoFonts()
{
    if (!robotoFonts().isValid())
        robotoFonts() = QtConcurrent::run(
            [] { return !addFont("Roboto-Regular.ttf").isEmpty() && !addFont("Roboto-Bold.ttf").isEmpty(); });
}

// The first picture the window loads makes Qt Quick list the image formats,
// which loads every image-format plugin and its libraries. A worker does it
// while the UI thread builds the first screen; the list is made once per process.
QFuture<void>& imageFormats()
{
    static QFuture<void> future;
    return future;
}

void prepareImageFormats()
{
    if (!imageFormats().isValid())
        imageFormats() = QtConcurrent::run([] { QImageReader::supportedImageFormats(); });
}

} // namespace

dorv::dorv(QObject* parent) : QObject(parent)
{
    g_app = this;
    m_firstScreen = screenUrl(QStringLiteral("baslangic"));
}

dorv::~dorv()
{
    // The font database goes with the application object: no worker may still be adding to it.
    if (scriptFonts().isValid())
        scriptFonts().waitForFinished();
    if (imageFormats().isValid())
        imageFormats().waitForFinished();
    if (robotoFonts().isValid())
        robotoFonts().waitForFinished();
    if (m_presenter && AlertPresenter::instance() == m_presenter.get())
        AlertPresenter::setInstance(nullptr);
    emit clearRequested();
    delete m_window;
    if (g_app == this)
        g_app = nullptr;
}

dorv* dorv::instance() { return g_app; }

QUrl dorv::screenUrl(const QString& name)
{
    if (g_app && g_app->m_screenUrls.contains(name))
        return g_app->m_screenUrls.value(name);
    return QUrl(QStringLiteral("qrc:/Dorv/views/%1.qml").arg(name));
}

bool dorv::registerStartFonts()
{
    startRobotoFonts();
    return robotoFonts().result();
}

void dorv::loadScriptFontsLater()
{
    if (scriptFonts().isValid())
        return;
    startScriptFonts();
    auto* watcher = new QFutureWatcher<ScriptFonts>(qApp);
    QObject::connect(watcher, &QFutureWatcher<ScriptFonts>::finished, watcher, [watcher] {
        applyScriptFonts();
        watcher->deleteLater();
    });
    watcher->setFuture(scriptFonts());
}

bool dorv::registerFonts()
{
    const bool start = registerStartFonts();
    startScriptFonts();
    scriptFonts().waitForFinished();
    return applyScriptFonts() && start;
}

bool dorv::start(QQmlEngine* engine)
{
    prepareImageFormats();
    startRobotoFonts();
    static const bool wired = [] {
        general::setTextLookup([](const QString& bundle, const QString& key) {
            return ResourceManager::instance()->getString(bundle, key);
        });
        return true;
    }();
    Q_UNUSED(wired);
    m_db = DbConnection::forCurrentThread();
    general::uploadBalances(m_db.get(), this);
    // Plain texts take the application font; controls take the window's.
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Roboto"));
    QGuiApplication::setFont(font);
    if (!engine) {
        m_ownEngine = std::make_unique<QQmlEngine>();
        engine = m_ownEngine.get();
    }
    m_engine = engine;
    // The module's qmldir (its QML-file types) lies at qrc:/Dorv/.
    if (!engine->importPathList().contains(QStringLiteral("qrc:/")))
        engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Dorv/dorv.qml")));
    if (!component.isReady()) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    registerStartFonts();
    QObject* root = component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(this)}});
    m_window = qobject_cast<QQuickWindow*>(root);
    if (!m_window) {
        qWarning().noquote() << component.errorString();
        delete root;
        return false;
    }
    // The window reports its StackView while it is made.
    if (!m_navigator)
        return false;
    m_presenter = std::make_unique<DialogAlertPresenter>();
    AlertPresenter::setInstance(m_presenter.get());
    // What the first screen does not show waits until it is up.
    connect(m_window, &QQuickWindow::frameSwapped, this, [] { loadScriptFontsLater(); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // The back key goes back on its release; the window tells where its press went.
    m_window->installEventFilter(this);
    push(m_firstScreen, nullptr);
    // Every launch counts towards the rating prompt, which checks again once set up.
    Rateme::launched(this);
    return true;
}

QQuickItem* dorv::push(const QUrl& url, ViewData* data)
{
    if (!m_window)
        return nullptr;
    if (data && !data->parent()) {
        data->setParent(this);
        m_adopted << data;
    }
    // The StackView pushes at once and reports the new active screen.
    QQuickItem* before = m_activeScreen;
    emit pushRequested(url, data, !m_animated || depth() == 0);
    QQuickItem* screen = m_activeScreen != before ? m_activeScreen.data() : nullptr;
    if (screen)
        emit screenPushed(screen);
    return screen;
}

void dorv::backToFirst()
{
    if (!m_navigator)
        return;
    m_resetting = true;
    emit clearRequested();
    m_pushedOver = false;
    // The navigation objects of the screens that were left are given up.
    for (const QPointer<ViewData>& d : std::as_const(m_adopted))
        if (d)
            d->deleteLater();
    m_adopted.clear();
    push(m_firstScreen, nullptr);
    m_resetting = false;
}

void dorv::setNavigator(QQuickItem* navigator)
{
    if (m_navigator == navigator)
        return;
    m_navigator = navigator;
    emit navigatorChanged();
}

void dorv::setActiveScreen(QQuickItem* screen)
{
    if (m_activeScreen == screen)
        return;
    m_activeScreen = screen;
    emit activeScreenChanged();
}

void dorv::setDepth(int d)
{
    if (m_depth == d)
        return;
    m_depth = d;
    emit depthChanged();
    // A screen that pops the navigator back to its first screen gets a new start view.
    if (d == 1 && m_pushedOver && !m_resetting)
        QMetaObject::invokeMethod(this, &dorv::backToFirst, Qt::QueuedConnection);
    m_pushedOver = d > 1;
}

bool dorv::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Back || key->key() == Qt::Key_Escape) && !key->isAutoRepeat()) {
            // A popup (the view menu) holds the focus outside the navigator
            // and closes on the press: that was the key's whole work.
            const QQuickItem* focus = m_window->activeFocusItem();
            m_backKeyClosesPopup
                = focus && m_navigator && focus != m_navigator && !m_navigator->isAncestorOf(focus);
        }
    }
    return QObject::eventFilter(watched, event);
}

void dorv::backPressed()
{
    if (std::exchange(m_backKeyClosesPopup, false))
        return;
    emit backKeyRequested();
}
