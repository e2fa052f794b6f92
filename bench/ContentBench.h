#pragma once

// What the content benchmarks share: the stand-in serving a content folder
// from a child process, a tool run to its end, and the demo learner's fetch of
// level 1 (a Turkish learner of English).

#include "ContentFixtures.h"

#include "vuk/LevelObj.h"
#include "vuk/ViewData.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace ContentBench {

// The child's side: serves the folder on loopback and prints its base.
inline int serve(const QString& contentFolder)
{
    ContentFixtures::ContentServer server;
    server.content().setContentFolder(contentFolder);
    std::printf("%s\n", qPrintable(server.baseUrl()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// The option that makes this program the child that serves.
inline QCommandLineOption serveOption()
{
    return QCommandLineOption(QStringLiteral("serve"), QStringLiteral("Run the stand-in on a folder."),
                              QStringLiteral("dir"));
}

// Starts this program as the serving child on the folder; the base it
// serves, or empty (said on stderr) when it did not start.
inline QString startServer(QProcess& standin, const QString& contentFolder)
{
    standin.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    standin.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve"), contentFolder});
    if (!standin.waitForReadyRead(10000)) {
        std::fprintf(stderr, "the stand-in did not start\n");
        return {};
    }
    return QString::fromUtf8(standin.readLine()).trimmed();
}

// True when the program ran and exited with 0.
inline bool runProcess(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The navigation object and level of the demo learner's level 1 fetch.
inline void demoLevel1(ViewData& data, LevelObj& level, const QString& storage, const QString& base, int userId)
{
    data.setMainFile(storage);
    data.setMainFolder(QStringLiteral("videvirazo"));
    data.setMainLink(base);
    data.editUser([userId](UserObj& u) {
        u.id = userId;
        u.mainlang = 1;
    });
    level.setId(1);
    level.setLevelno(1);
    level.setLearninglangid(2);
    level.setLangid(1);
}

} // namespace ContentBench
