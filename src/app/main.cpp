#include "dorv.h"
#include "platform/AppSettings.h"
#include "platform/FirstFrameProbe.h"
#include "platform/WebPages.h"

#include <QGuiApplication>
#include <QQuickItem>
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
    if (FirstFrameProbe::enabled()) {
        // The frame that counts shows the screen the start view routed to.
        QObject::connect(&application, &dorv::screenPushed, &app, [](QQuickItem* screen) {
            if (screen->objectName() != QLatin1String("baslangic"))
                FirstFrameProbe::arm(screen->window());
        });
    }
    if (!application.start())
        return 1;
    return app.exec();
}
