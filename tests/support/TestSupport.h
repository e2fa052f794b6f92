#pragma once

#include <QAccessible>

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Imports the app's QML module and runs a Qt Test class headless.
#define DORV_TEST_MAIN(TestClass)                                                                  \
    Q_IMPORT_QML_PLUGIN(DorvPlugin)                                                                \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TestSupport::prepareEnvironment();                                                         \
        QGuiApplication app(argc, argv);                                                           \
        TestSupport::prepareApplication();                                                         \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

class PopupDialog;
class StandInServer;

namespace TestSupport {

void prepareEnvironment();
void prepareApplication();

// The built application folder (shipped database, assets).
QString appFolder();

// A temporary storage folder, installed as the app's storage folder for its life.
class TestStorage
{
public:
    TestStorage();
    ~TestStorage();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& relative) const { return QDir(m_dir.path()).filePath(relative); }
    // A fresh copy of the shipped database as "verazodoza.va", writable.
    QString installDatabase();
    // The "videvirazo" tree the start view makes.
    void makeContentTree();

private:
    QTemporaryDir m_dir;
};

// Points the web client's two bases at the stand-in (until the overrides are cleared).
void useStandIn(const StandInServer& server);

// Records every warning while alive; QML warnings (those naming a .qml file or
// coming from the QML engine) fail the test through check().
class QmlWarningGuard
{
public:
    QmlWarningGuard();
    ~QmlWarningGuard();
    QStringList qmlWarnings() const;
    QStringList allWarnings() const;
    // QVERIFY-friendly: true when no QML warning was seen.
    bool clean() const { return qmlWarnings().isEmpty(); }
};

// Fails the current test with the QML warnings, if any.
#define DORV_VERIFY_NO_QML_WARNINGS(guard)                                                         \
    QVERIFY2((guard).clean(), qPrintable((guard).qmlWarnings().join(QLatin1Char('\n'))))

// Finds an object by objectName below root (items, their children and QML resources).
QObject* findByName(QObject* root, const QString& name);
QQuickItem* findItem(QObject* root, const QString& name);
// Every item below root with that objectName, in tree order.
QList<QQuickItem*> findItems(QQuickItem* root, const QString& name);
// A "locale" column with the rows "en_US" and "tr_TR", for tests that take pictures in both.
void localeRows();
// An item of an open dialog's view by objectName; null when the dialog or the item is gone.
QQuickItem* dialogItem(PopupDialog* dialog, const QString& name);

// Clicks the centre of an item in its window.
void click(QQuickItem* item);
// What assistive technology hears of an item: its role and its name.
QAccessible::Role accessibleRole(QQuickItem* item);
QString accessibleName(QQuickItem* item);

// Whether an Image below item (or item itself) is still loading its picture.
bool imagesLoading(QQuickItem* item);

// Saves a screenshot to the build's screenshots folder; returns its path.
QString screenshot(QQuickWindow* window, const QString& name);

} // namespace TestSupport
