// The two many-row inserts of the database layer, each beside the same rows
// inserted by the sqlite3 command in one transaction, the sides taking turns
// run by run. levelExecute is shown twice: the insert work alone (its 10 ms
// deferral scaled out) and what its caller waits for until "onComplate".
// Run by hand:
//   build/bench/bench_database [rounds]
#include "Interleaved.h"
#include "TestSupport.h"

#include "main/veritabani/SqLiteService.h"
#include "platform/Timers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Empties both tables whichever side ran, so our file and the sqlite3 copy start each cleared run
// alike. It opens a named connection of its own and leaves the default one alone.
void clearTables(const QString& path)
{
    const QString name = QStringLiteral("bench-clear");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("DELETE FROM userlevels"));
        q.exec(QStringLiteral("DELETE FROM words"));
        db.close();
    }
    // Comes after the inner block, where the query and the handle have gone out of scope; Qt
    // requires that before a connection is removed.
    QSqlDatabase::removeDatabase(name);
}

// BEGIN and COMMIT put all rows in one transaction; without them SQLite would commit after each
// insert. An empty list gives a script with the two statements alone, which serves as the start-up
// side.
QString writeScript(const QTemporaryDir& dir, const QString& name, const QStringList& inserts)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("BEGIN;\n");
    for (const QString& s : inserts)
        f.write(s.toUtf8() + '\n');
    f.write("COMMIT;\n");
    // The file is closed, and its buffer flushed, when f goes out of scope, so the script is
    // complete before sqlite3 reads it.
    return path;
}

// Both word sides use this list: insertVukObject takes it as it is, and the script's rows are
// built from it, so the two store the same texts.
QList<vukObject> fortyWords()
{
    QList<vukObject> words;
    for (int i = 1; i <= 40; ++i) {
        vukObject w;
        w.userid = 1;
        w.wordlevel = QStringLiteral("tren1");
        w.wordID = i;
        w.mainword = QStringLiteral("kelime %1").arg(i);
        w.learningword = QStringLiteral("word %1").arg(i);
        w.ses = QStringLiteral("file:///videvirazo/sesler/ingilizce/%1.mp3").arg(i);
        w.img = QStringLiteral("file:///videvirazo/resimler/%1.png").arg(i);
        words << w;
    }
    return words;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestSupport::prepareApplication();
    const int rounds = argc >= 2 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 30;
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty()) {
        std::fprintf(stderr, "sqlite3 not found\n");
        return 1;
    }
    TestSupport::TestStorage storage;
    const QString ours = storage.installDatabase();
    const QString theirs = storage.filePath(QStringLiteral("sqlite3-copy.va"));
    // Copied before any side writes, so both files begin with the same tables and rows. With a
    // file each, neither side waits for the other's locks.
    QFile::copy(ours, theirs);
    QTemporaryDir scripts;

    SqLiteService db;
    // The caller owns the returned object; it must outlive the rounds, as every levelExecute run
    // reads it.
    std::unique_ptr<langObje> lang(db.getLangByID(2)); // 180 levels
    UserObj learner;
    learner.id = 1;
    const QList<vukObject> words = fortyWords();

    // Each run is a new sqlite3 process reading the script from standard input, so its time
    // includes starting up and opening the file.
    auto runSqlite3 = [&](const QString& script) {
        QProcess p;
        p.setStandardInputFile(script);
        p.start(sqlite3, {theirs});
        return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    // From the call to "onComplate", with the deferral at the given scale.
    auto levelExecute = [&](double scale) {
        Timers::setScale(scale);
        QEventLoop loop;
        bool ok = false;
        // These lambdas and slots refer to locals of one call, while db lives through all rounds;
        // both connections are therefore dropped before returning.
        auto done = QObject::connect(&db, &SqLiteService::onComplate, &loop, [&] { ok = true; loop.quit(); });
        auto failed = QObject::connect(&db, &SqLiteService::error, &loop, &QEventLoop::quit);
        // Ends the wait after 5 s if neither signal comes. ok is then still false and the run
        // counts as failed. The loop is the timer's context, so a timer still pending dies with
        // it.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        db.levelExecute(learner, *lang);
        loop.exec();
        QObject::disconnect(done);
        QObject::disconnect(failed);
        // Back to the normal scale, so the 0 of one side does not carry over to whatever runs
        // next.
        Timers::setScale(1);
        return ok;
    };

    QStringList levelRows;
    // User 1 and language 2 match the learner and lang that levelExecute is given, and 180 matches
    // that language's number of levels.
    for (int level = 1; level <= 180; ++level)
        levelRows << QStringLiteral("INSERT INTO userlevels (userid, levelid, learninglangid, isopen) VALUES (1, %1, 2, 1);")
                         .arg(level);
    QStringList wordRows;
    // The last arg call fills %4 to %7 in one pass, so a percent sign within a text would not be
    // taken for a placeholder. The first row reads (1, 'tren1', 1, 'kelime 1', 'word 1', ...). The
    // texts hold no single quotes, which would end the SQL strings early.
    for (const vukObject& w : words)
        wordRows << QStringLiteral("INSERT INTO words (userid, wordlevel, wordID, mainword, learningword, ses, img, "
                                   "successpoint) VALUES (%1, '%2', %3, '%4', '%5', '%6', '%7', 0);")
                        .arg(w.userid)
                        .arg(w.wordlevel)
                        .arg(w.wordID)
                        .arg(w.mainword, w.learningword, w.ses, w.img);
    const QString levelScript = writeScript(scripts, QStringLiteral("levels.sql"), levelRows);
    const QString wordScript = writeScript(scripts, QStringLiteral("words.sql"), wordRows);
    const QString emptyScript = writeScript(scripts, QStringLiteral("empty.sql"), {});

    const auto clearOurs = [&] { clearTables(ours); };
    const auto clearTheirs = [&] { clearTables(theirs); };
    Interleaved sides;
    sides.add(QStringLiteral("levelExecute180 insert work"), [&] { return levelExecute(0); }, clearOurs);
    sides.add(QStringLiteral("levelExecute180 caller waits"), [&] { return levelExecute(1); }, clearOurs);
    sides.add(QStringLiteral("sqlite3 180 level rows"), [&] { return runSqlite3(levelScript); }, clearTheirs);
    // Interleaved knows failure only as false, so the exception is turned into that here; it would
    // otherwise leave run() and end the program.
    sides.add(QStringLiteral("insertVukObject40"), [&] {
        try {
            db.insertVukObject(words);
            return true;
        } catch (const DbError&) {
            return false;
        }
    }, clearOurs);
    sides.add(QStringLiteral("sqlite3 40 words"), [&] { return runSqlite3(wordScript); }, clearTheirs);
    // Needs no clearing, as its script writes no rows.
    sides.add(QStringLiteral("sqlite3 empty transaction"), [&] { return runSqlite3(emptyScript); });
    if (!sides.run(rounds))
        return 1;

    sides.printTable(qPrintable(QStringLiteral("Wall time per run, %1 rounds, sides in turn:").arg(rounds)));
    std::printf("\nSqLiteService / sqlite3 command (lower is faster for us):\n");
    sides.printRatio("levelExecute180 work", QStringLiteral("levelExecute180 insert work"),
                     QStringLiteral("sqlite3 180 level rows"));
    // Subtracts the empty transaction from sqlite3's median: 2 ms against 8 ms is 0.250, and with
    // 4 ms for the empty run 2 / 4 = 0.500. If nothing positive remains, no line is printed.
    sides.printRatio("levelExecute180 work", QStringLiteral("levelExecute180 insert work"),
                     QStringLiteral("sqlite3 180 level rows"), QStringLiteral("sqlite3 empty transaction"));
    // Here our figure includes the deferral, so it shows the caller's wait and not the cost of the
    // inserts.
    sides.printRatio("levelExecute180 waited", QStringLiteral("levelExecute180 caller waits"),
                     QStringLiteral("sqlite3 180 level rows"));
    sides.printRatio("insertVukObject40", QStringLiteral("insertVukObject40"), QStringLiteral("sqlite3 40 words"));
    sides.printRatio("insertVukObject40", QStringLiteral("insertVukObject40"), QStringLiteral("sqlite3 40 words"),
                     QStringLiteral("sqlite3 empty transaction"));
    return 0;
}
