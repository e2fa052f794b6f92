// Unpacking a level's sound and picture archives with Zip, beside Debian's
// `unzip -q` on the same archives, the sides taking turns run by run; and
// building a level's word package from its word lists. Uses the built demo
// content. Run by hand:
//   build/bench/bench_content [rounds]
#include "ContentBench.h"
#include "Interleaved.h"
#include "StandInContent.h"
#include "TestSupport.h"

#include "main/services/Zip.h"
#include "main/veritabani/SqLiteService.h"
#include "vuk/MakePackage.h"
#include "vuk/ViewData.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Each pair holds an archive's path under the content folder and the folder it unpacks to below a
// side's own tree. runZip matches copies[i] with kArchives[i] by position, so prepareZip has to
// walk this list in the same order.
const QList<std::pair<QString, QString>> kArchives = {
    {QStringLiteral("mobile/sesler/ingilizce/1.zip"), QStringLiteral("sesler/ingilizce")},
    {QStringLiteral("mobile/resimler/1.zip"), QStringLiteral("resimler")},
};

// Shared by the setup of the word lists and the timed Zip runs. The error text is printed here
// because a bare false lets Interleaved name only the side that failed, not the cause.
bool unzipInto(const QString& archive, const QString& folder)
{
    const ZipResult r = Zip(folder).unziple(archive);
    if (!r.ok)
        std::fprintf(stderr, "Zip: %s\n", qPrintable(r.error));
    return r.ok;
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QGuiApplication app(argc, argv);
    TestSupport::prepareApplication();
    // Text that is not a number reads as 0, so "abc", "0" and "-5" all give 1 round; no argument
    // gives 30.
    const int rounds = argc >= 2 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 30;
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    const QString content = StandInContent::defaultContentFolder();
    if (unzip.isEmpty() || !QFile::exists(QDir(content).filePath(kArchives[0].first))) {
        std::fprintf(stderr, "needs unzip and the demo content (build it first)\n");
        return 1;
    }
    TestSupport::TestStorage storage;
    storage.installDatabase();
    // The word lists of level 1, where the word package builder reads them.
    for (const QString& lang : {QStringLiteral("turkce"), QStringLiteral("ingilizce")}) {
        // Zip removes what it unpacks, so it is handed a copy in the test storage; given the
        // original, it would take the word list out of the demo content.
        const QString copy = storage.filePath(lang + QStringLiteral(".zip"));
        QFile::copy(QDir(content).filePath(QStringLiteral("mobile/textler/%1.zip").arg(lang)), copy);
        if (!unzipInto(copy, storage.filePath(QStringLiteral("videvirazo/textler"))))
            return 1;
    }
    QTemporaryDir work;
    // Gives each side a tree of its own, such as zip/resimler and unzip/resimler under work, so
    // one side's cleaning cannot touch what the other wrote.
    auto target = [&](const QString& side, const QString& folder) { return work.filePath(side + QLatin1Char('/') + folder); };

    // Zip deletes the archive it unpacked: each run gets fresh copies, untimed.
    QStringList copies;
    auto prepareZip = [&] {
        QDir(work.filePath(QStringLiteral("zip"))).removeRecursively();
        copies.clear();
        for (const auto& [archive, folder] : kArchives) {
            // The size of the list is the index of the next copy: copy-0.zip for the sounds,
            // copy-1.zip for the pictures.
            const QString copy = work.filePath(QStringLiteral("copy-%1.zip").arg(copies.size()));
            // QFile::copy does not overwrite, so a copy left from an earlier run must go first.
            QFile::remove(copy);
            QFile::copy(QDir(content).filePath(archive), copy);
            copies << copy;
        }
    };
    auto runZip = [&] {
        for (int i = 0; i < kArchives.size(); ++i)
            if (!unzipInto(copies[i], target(QStringLiteral("zip"), kArchives[i].second)))
                return false;
        return true;
    };
    auto prepareUnzip = [&] {
        QDir(work.filePath(QStringLiteral("unzip"))).removeRecursively();
        for (const auto& [archive, folder] : kArchives)
            QDir().mkpath(target(QStringLiteral("unzip"), folder));
    };
    auto runUnzip = [&] {
        // One process per archive, hence two start-ups in each run. With -o unzip overwrites
        // without asking, so it never waits for an answer.
        for (const auto& [archive, folder] : kArchives)
            if (!ContentBench::runProcess(unzip, {QStringLiteral("-q"), QStringLiteral("-o"), QDir(content).filePath(archive),
                                    QStringLiteral("-d"), target(QStringLiteral("unzip"), folder)}))
                return false;
        return true;
    };
    // What two unzip runs cost with nothing to write: their process start-ups.
    auto runUnzipStartup = [&] {
        // Listing reads the archive but extracts nothing. It starts as many processes as runUnzip,
        // so its median can be subtracted from that side's.
        for (int i = 0; i < kArchives.size(); ++i)
            if (!ContentBench::runProcess(unzip, {QStringLiteral("-qq"), QStringLiteral("-l"), QDir(content).filePath(kArchives[i].first)}))
                return false;
        return true;
    };

    ViewData data;
    data.setMainFile(storage.path());
    data.setMainFolder(QStringLiteral("videvirazo"));
    data.editUser([](UserObj& u) {
        u.id = 1;
        u.mainlang = 1;
    });
    data.setLessonNo(1);
    // Read from the database, so installDatabase has to come before this.
    data.setLearnl(SqLiteService().getLangByID(2));
    // Runs untimed before each MakePackage run, so that every round starts from an empty words
    // table.
    auto clearWords = [&] {
        {
            // The connection and the query live in this inner block because removeDatabase must
            // not be called while either still exists.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-clear"));
            db.setDatabaseName(storage.filePath(QStringLiteral("verazodoza.va")));
            db.open();
            QSqlQuery(db).exec(QStringLiteral("DELETE FROM words"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-clear"));
    };
    // Nothing is called on the package after its construction, so the outcome must arrive through
    // the event loop. Only success sets ok; error just ends the loop and leaves it false. There is
    // no time limit here: the loop ends on one of the two signals.
    auto runPackage = [&] {
        MakePackage package(&data);
        QEventLoop loop;
        bool ok = false;
        QObject::connect(&package, &MakePackage::success, &loop, [&] { ok = true; loop.quit(); });
        QObject::connect(&package, &MakePackage::error, &loop, &QEventLoop::quit);
        loop.exec();
        return ok;
    };

    Interleaved sides;
    // The names are also the keys for printRatio below. A name that matches no side has no times,
    // its median is -1, and the ratio line is silently left out.
    sides.add(QStringLiteral("Zip, sounds and pictures"), runZip, prepareZip);
    sides.add(QStringLiteral("unzip -q, sounds and pictures"), runUnzip, prepareUnzip);
    sides.add(QStringLiteral("unzip -l, process start-ups"), runUnzipStartup);
    sides.add(QStringLiteral("MakePackage, level 1"), runPackage, clearWords);
    if (!sides.run(rounds))
        return 1;
    sides.printTable(qPrintable(QStringLiteral("Wall time per run, %1 rounds, sides in turn:").arg(rounds)));
    std::printf("\nZip / unzip -q, a level's sounds and pictures (lower is faster for us):\n");
    sides.printRatio("level", QStringLiteral("Zip, sounds and pictures"), QStringLiteral("unzip -q, sounds and pictures"));
    // Takes the start-ups off unzip's median only. With 12 ms for Zip, 20 ms for unzip and 5 ms
    // for the start-ups, the line above gives 12 / 20 = 0.600 and this one 12 / 15 = 0.800.
    sides.printRatio("level", QStringLiteral("Zip, sounds and pictures"), QStringLiteral("unzip -q, sounds and pictures"),
                     QStringLiteral("unzip -l, process start-ups"));
    return 0;
}
