/*
 * Prepares Qt, lets one process per storage folder through, then builds the application object,
 * wires its signals and enters the event loop. The connections are made before start(), so a
 * screen pushed during it is not missed. A second process ends with 0, a failed start with 1.
 */
#include "dorv.h"
#include "platform/AppPaths.h"
#include "platform/AppSettings.h"
#include "platform/FirstFrameProbe.h"
#include "platform/ItemMap.h"
#include "platform/SingleInstance.h"
#include "platform/WebPages.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be named in the code, or its types are not registered.
Q_IMPORT_QML_PLUGIN(DorvPlugin)

int main(int argc, char** argv)
{
    WebPages::prepare();
    QGuiApplication app(argc, argv);
    // Qt builds its standard settings and data paths from these two names, so they come before the
    // settings are loaded and the storage folder is asked for.
    QCoreApplication::setOrganizationName(QStringLiteral("dorv"));
    QCoreApplication::setApplicationName(QStringLiteral("dorv"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    AppSettings::load();

    // One app per storage folder: a second one would overwrite the first's progress.
    SingleInstance single(AppPaths::storageFolder());
    if (!single.acquire()) {
        QTextStream(stderr) << (single.broughtForward()
                                    ? "The app is already running; its window was brought forward.\n"
                                    : "The app is already running for this storage folder.\n");
        return 0;
    }

    dorv application;
    if (FirstFrameProbe::enabled()) {
        // The frame that counts shows the screen the start view routed to.
        QObject::connect(&application, &dorv::screenPushed, &app, [](QQuickItem* screen) {
            if (screen->objectName() != QLatin1String("baslangic"))
                FirstFrameProbe::arm(screen->window());
        });
    }
    QObject::connect(&single, &SingleInstance::activationRequested, &application, [&application] {
        // A request can arrive before start() has made a window.
        if (QQuickWindow* w = application.window()) {
            w->showNormal();
            w->raise();
            w->requestActivate();
        }
    });
    if (!application.start())
        return 1;
    ItemMap::watch(application.window()); // only for the walkthrough, with DORV_ITEM_MAP set
    return app.exec();
}
