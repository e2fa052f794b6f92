/*
 * Writes QML views into a temporary folder and starts the application with them. A test gets file
 * URLs from TestViews, either for its own QML text or for a generated screen, and hands them to
 * startApp, which applies them before the app starts. The files go when the TestViews object is
 * destroyed, so it must outlive the loading of its URLs.
 */
#include "AppFixture.h"

#include <QDir>
#include <QFile>

namespace TestSupport {

TestViews::TestViews() = default;

QUrl TestViews::fromText(const QString& fileName, const QByteArray& qml)
{
    const QString path = QDir(m_dir.path()).filePath(fileName);
    QFile f(path);
    // An empty URL is the only sign of failure; startApp treats an empty firstScreen as not given.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(qml);
    return QUrl::fromLocalFile(path);
}

QUrl TestViews::screen(const QString& objectName, const QString& colour)
{
    // Both strings go into QML literals unescaped, so they must not contain quotes or backslashes.
    // The name is also the file name, so a second screen called "home" overwrites home.qml.
    const QByteArray qml = QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\n"
                                             "Rectangle {\n"
                                             "    objectName: \"") + objectName.toUtf8() + QByteArrayLiteral("\"\n"
                                             "    color: \"") + colour.toUtf8() + QByteArrayLiteral("\"\n"
                                             "    property QtObject viewData\n"
                                             "    property int backKeys: 0\n"
                                             "    function backKey() { backKeys++ }\n"
                                             "    property int clicks: 0\n"
                                             "    MouseArea { anchors.fill: parent; onClicked: parent.clicks++ }\n"
                                             "    Label { anchors.centerIn: parent; text: parent.objectName; font.pixelSize: 28 }\n"
                                             "}\n");
    return fromText(objectName + QStringLiteral(".qml"), qml);
}

std::unique_ptr<dorv> startApp(const QUrl& firstScreen, const QHash<QString, QUrl>& screens)
{
    auto app = std::make_unique<dorv>();
    app->setAnimated(false);
    for (auto it = screens.begin(); it != screens.end(); ++it)
        app->setScreenUrl(it.key(), it.value());
    if (!firstScreen.isEmpty())
        app->setFirstScreen(firstScreen);
    // On failure the unique_ptr destroys the app and the caller gets null.
    if (!app->start())
        return nullptr;
    return app;
}

} // namespace TestSupport
