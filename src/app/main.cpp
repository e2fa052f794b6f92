#include "platform/AppSettings.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(DorvPlugin)

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("dorv"));
    QCoreApplication::setApplicationName(QStringLiteral("dorv"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    AppSettings::load();

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Dorv/dorv.qml")));
    return app.exec();
}
