#include "dorv.h"
#include "platform/AppSettings.h"
#include "platform/WebPages.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(DorvPlugin)

int main(int argc, char** argv)
{
    WebPages::prepare();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("dorv"));
    QCoreApplication::setApplicationName(QStringLiteral("dorv"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    AppSettings::load();

    dorv application;
    if (!application.start())
        return 1;
    return app.exec();
}
