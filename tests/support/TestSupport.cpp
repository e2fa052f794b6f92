/*
 * Prepares the process for headless Qt Quick tests, records warnings through a process-wide
 * message handler, and finds, clicks and grabs items in a scene. prepareEnvironment must run
 * before QGuiApplication is built and prepareApplication after it, as DORV_TEST_MAIN does. All
 * warning guards share the same lists, counter and previous handler, which live in this unit's
 * globals.
 */
#include "TestSupport.h"

#include "platform/WebPages.h"

#include "Alerts/PopupDialog.h"
#include "StandInServer.h"
#include "platform/AppPaths.h"
#include "platform/AppSettings.h"
#include "platform/Timers.h"

#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {
// Qt calls a message handler on whichever thread logs, so the lists are read and written under
// this lock.
QMutex g_mutex;
QStringList g_warnings;
QStringList g_qmlWarnings;
int g_guards = 0;
QtMessageHandler g_previous = nullptr;

// The context's file and category can be null, and release builds of Qt code normally leave the
// file out. The message text is therefore searched as well: "qrc:/Main.qml:12: ..." counts even
// with an empty context.
bool isQmlWarning(const QMessageLogContext& ctx, const QString& msg)
{
    const QString file = QString::fromUtf8(ctx.file ? ctx.file : "");
    const QString cat = QString::fromUtf8(ctx.category ? ctx.category : "");
    return file.endsWith(QLatin1String(".qml")) || cat.startsWith(QLatin1String("qt.qml"))
        || cat.startsWith(QLatin1String("qml")) || cat == QLatin1String("js")
        || msg.contains(QLatin1String(".qml:")) || msg.contains(QLatin1String("qrc:/"));
}

void handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker lock(&g_mutex);
        g_warnings << msg;
        if (isQmlWarning(ctx, msg))
            g_qmlWarnings << msg;
    }
    // The lock ends with the block above, so slow output in the earlier handler does not hold up
    // other threads. Every message is passed on, including the types that are not recorded.
    if (g_previous)
        g_previous(type, ctx, msg);
}
}

namespace TestSupport {

void useStandIn(const StandInServer& server)
{
    AppSettings::set(AppSettings::ConsumerBase, server.consumerBase());
    AppSettings::set(AppSettings::CorporateBase, server.corporateBase());
}

void prepareEnvironment()
{
    // The platform plugin is chosen while QGuiApplication is built, so the variable has to be set
    // earlier. A value already in the environment wins, which lets a run use a real display; the
    // controls style below is set regardless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    WebPages::prepare();
}

void prepareApplication()
{
    // Qt derives its default QSettings location and standard paths from these names, so what the
    // tests store there stays under "dorv-tests".
    QCoreApplication::setOrganizationName(QStringLiteral("dorv-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("dorv-tests"));
    AppPaths::setAppFolder(appFolder());
}

QString appFolder() { return QStringLiteral(DORV_APP_DIR); }

TestStorage::TestStorage() { AppPaths::setStorageFolder(m_dir.path()); }

// The body runs before m_dir is destroyed, so the storage folder is changed while the temporary
// directory still exists.
TestStorage::~TestStorage() { AppPaths::setStorageFolder(QString()); }

QString TestStorage::installDatabase()
{
    const QString target = filePath(QStringLiteral("verazodoza.va"));
    // QFile::copy does not overwrite an existing file, so an earlier copy has to go first.
    QFile::remove(target);
    QFile::copy(QDir(appFolder()).filePath(QStringLiteral("verazodoza.va")), target);
    // The copy takes over the source's permissions; a read-only shipped file would otherwise give
    // a database that cannot be written.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    return target;
}

void TestStorage::makeContentTree()
{
    QDir d(path());
    for (const char* f : {"videvirazo", "videvirazo/textler", "videvirazo/sesler", "videvirazo/resimler",
                          "videvirazo/konular"})
        d.mkpath(QString::fromLatin1(f));
}

QmlWarningGuard::QmlWarningGuard()
{
    QMutexLocker lock(&g_mutex);
    // Only the outermost guard clears the lists and installs the handler. A guard made inside
    // another takes the count from 1 to 2 and also sees the warnings recorded before it.
    if (g_guards++ == 0) {
        g_warnings.clear();
        g_qmlWarnings.clear();
        g_previous = qInstallMessageHandler(handler);
    }
}

QmlWarningGuard::~QmlWarningGuard()
{
    QMutexLocker lock(&g_mutex);
    // The last guard to go puts the earlier handler back. The recorded lists stay until the next
    // outermost guard clears them.
    if (--g_guards == 0)
        qInstallMessageHandler(g_previous);
}

QStringList QmlWarningGuard::qmlWarnings() const
{
    QMutexLocker lock(&g_mutex);
    return g_qmlWarnings;
}

QStringList QmlWarningGuard::allWarnings() const
{
    QMutexLocker lock(&g_mutex);
    return g_warnings;
}

QObject* findByName(QObject* root, const QString& name)
{
    // Depth first: the object itself, then its visual children, then its QObject children. Both
    // trees are walked because in Qt Quick an item's visual parent and its QObject parent can
    // differ, so either walk alone can miss objects.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems())
            if (QObject* found = findByName(child, name))
                return found;
    }
    for (QObject* child : root->children())
        if (QObject* found = findByName(child, name))
            return found;
    if (auto* window = qobject_cast<QQuickWindow*>(root))
        return findByName(window->contentItem(), name);
    return nullptr;
}

QQuickItem* findItem(QObject* root, const QString& name) { return qobject_cast<QQuickItem*>(findByName(root, name)); }

QList<QQuickItem*> findItems(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> out;
    if (!root)
        return out;
    // Follows visual children only and leaves root itself out. A match is still searched below, so
    // nested items of the same name are all listed, parent before child.
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            out << child;
        out << findItems(child, name);
    }
    return out;
}

void localeRows()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("tr_TR") << "tr_TR";
}

QQuickItem* dialogItem(PopupDialog* dialog, const QString& name)
{
    return dialog && dialog->view() ? findItem(dialog->view(), name) : nullptr;
}

void click(QQuickItem* item)
{
    // QVERIFY returns from this function only: the test is marked as failed, but the caller goes
    // on with its next statement.
    QVERIFY(item);
    QVERIFY(item->window());
    // Scene coordinates are the window's own. A 100 x 40 item at (20, 10), neither scaled nor
    // rotated, is clicked at (70, 30).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

QAccessible::Role accessibleRole(QQuickItem* item)
{
    QAccessibleInterface* a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return a ? a->role() : QAccessible::NoRole;
}

QString accessibleName(QQuickItem* item)
{
    QAccessibleInterface* a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return a ? a->text(QAccessible::Name) : QString();
}

bool imagesLoading(QQuickItem* item)
{
    // QQuickImageBase is a private Qt class, so the check goes by class name and the status is
    // read as a plain number. Item must not be null.
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2) // Image.Loading
        return true;
    for (QQuickItem* child : item->childItems())
        if (imagesLoading(child))
            return true;
    return false;
}

QString screenshot(QQuickWindow* window, const QString& name)
{
    QDir().mkpath(QStringLiteral(DORV_SCREENSHOT_DIR));
    const QString path = QDir(QStringLiteral(DORV_SCREENSHOT_DIR)).filePath(name + QStringLiteral(".png"));
    window->grabWindow().save(path);
    return path;
}

} // namespace TestSupport
