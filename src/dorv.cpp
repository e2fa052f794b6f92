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
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>

namespace {
dorv* g_app = nullptr;
}

dorv::dorv(QObject* parent) : QObject(parent)
{
    g_app = this;
    m_firstScreen = screenUrl(QStringLiteral("baslangic"));
}

dorv::~dorv()
{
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

bool dorv::registerFonts()
{
    static int state = 0; // 0 not tried, 1 done, -1 a file failed
    if (state != 0)
        return state > 0;
    bool ok = true;
    auto load = [&ok](const char* file) {
        const QString path = AppPaths::appFile(QStringLiteral("fonts/") + QLatin1String(file));
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            qWarning().noquote() << "font not loaded:" << path;
            ok = false;
            return QString();
        }
        return QFontDatabase::applicationFontFamilies(id).value(0);
    };
    const QString naskh = load("NotoNaskhArabic-Regular.ttf");
    const QString hebrew = load("NotoSansHebrew-Regular.ttf");
    const QString korean = load("NanumGothic.ttf");
    load("Roboto-Regular.ttf");
    load("Roboto-Bold.ttf");
    // The screens ask for these names; the files report their own families.
    // Hebrew text in "arabicFont" falls back to the second family.
    QStringList arabic;
    for (const QString& f : {naskh, hebrew})
        if (!f.isEmpty())
            arabic << f;
    QFont::insertSubstitutions(QStringLiteral("arabicFont"), arabic);
    if (!korean.isEmpty())
        QFont::insertSubstitution(QStringLiteral("gulim"), korean);
    state = ok ? 1 : -1;
    return ok;
}

bool dorv::start(QQmlEngine* engine)
{
    registerFonts();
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

void dorv::backPressed() { emit backKeyRequested(); }
