// A bare Qt Quick Controls window, linking only Qt Quick Controls, with its QML
// compiled ahead of time like the app's: the anchor of bench_startup.
#include "platform/FirstFrameProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject* root, const QUrl&) {
        if (FirstFrameProbe::enabled())
            FirstFrameProbe::arm(qobject_cast<QQuickWindow*>(root));
    });
    engine.load(QUrl(QStringLiteral("qrc:/BareWindow/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
