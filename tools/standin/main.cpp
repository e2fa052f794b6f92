// dorv-standin: the stand-in web service and content server for the demo.
//   dorv-standin --port 8765 --data DIR
#include "StandInServer.h"
#include "StandInContent.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dorv-standin"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Stand-in web service and content server on 127.0.0.1."));
    cli.addHelpOption();
    const QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Port to listen on (0 = any free)."),
                                     QStringLiteral("port"), QStringLiteral("8765"));
    const QCommandLineOption dataOpt(QStringLiteral("data"), QStringLiteral("Folder for the stand-in's state."),
                                     QStringLiteral("dir"), QDir::current().filePath(QStringLiteral("standin-data")));
    cli.addOption(portOpt);
    cli.addOption(dataOpt);
    cli.process(app);

    bool ok = false;
    const uint port = cli.value(portOpt).toUInt(&ok);
    if (!ok || port > 65535) {
        QTextStream(stderr) << "dorv-standin: bad port\n";
        return 2;
    }
    StandInServer server(cli.value(dataOpt));
    if (server.listen(quint16(port)) == 0) {
        QTextStream(stderr) << "dorv-standin: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    seedDemoVideo(server);
    seedDemoHints(server);
    QTextStream out(stdout);
    out << server.baseUrl() << Qt::endl;
    return app.exec();
}
