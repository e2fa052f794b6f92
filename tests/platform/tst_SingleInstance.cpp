#include "TestSupport.h"

#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>

class tst_SingleInstance : public QObject
{
    Q_OBJECT
private slots:
    // The first start for a folder holds it; a second start for the same
    // folder is refused and brings the first forward; another folder is free.
    void oneAppPerStorageFolder()
    {
        TestSupport::TestStorage storage;
        TestSupport::TestStorage other;
        SingleInstance first(storage.path());
        QVERIFY(first.acquire());
        QSignalSpy forward(&first, &SingleInstance::activationRequested);

        SingleInstance second(storage.path());
        QVERIFY(!second.acquire());
        QVERIFY(second.broughtForward());
        QVERIFY(forward.wait(2000));
        QCOMPARE(forward.count(), 1);

        SingleInstance elsewhere(other.path());
        QVERIFY(elsewhere.acquire());
        QTest::qWait(50);
        QCOMPARE(forward.count(), 1);
    }

    // When the first app is gone (ended, or died and left its lock file),
    // the next start takes the folder.
    void aLockOfAnEndedAppIsTakenOver()
    {
        TestSupport::TestStorage storage;
        {
            SingleInstance first(storage.path());
            QVERIFY(first.acquire());
        }
        SingleInstance next(storage.path());
        QVERIFY(next.acquire());
        next.deleteLater();

        TestSupport::TestStorage crashed;
        // A lock file written by a process that no longer runs.
        QProcess gone;
        gone.start(QStringLiteral("/bin/true"));
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QFile lock(QDir(crashed.path()).filePath(SingleInstance::lockFileName()));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + "\ndorv\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        SingleInstance after(crashed.path());
        QVERIFY(after.acquire());
    }

    // Two starts of the app itself on one storage folder: the second ends at
    // once and says why; the first goes on. Another folder starts its own app.
    void aSecondStartOfTheAppEnds()
    {
        TestSupport::TestStorage storage;
        TestSupport::TestStorage other;
        auto app = [](QProcess& p, const QString& folder) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DORV_STORAGE"), folder);
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(DORV_APP_BINARY), QStringList());
            return p.waitForStarted(5000);
        };
        auto stop = [](QProcess& p) {
            p.terminate();
            if (!p.waitForFinished(5000)) {
                p.kill();
                p.waitForFinished(5000);
            }
        };
        QProcess first;
        QVERIFY(app(first, storage.path()));
        const QString lock = QDir(storage.path()).filePath(SingleInstance::lockFileName());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 20000);

        QProcess second;
        QVERIFY(app(second, storage.path()));
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(second.readAllStandardError().contains("already running"), "the second start says why it ends");
        QCOMPARE(first.state(), QProcess::Running);

        QProcess elsewhere;
        QVERIFY(app(elsewhere, other.path()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(QDir(other.path()).filePath(SingleInstance::lockFileName())), 20000);
        QCOMPARE(elsewhere.state(), QProcess::Running);
        stop(elsewhere);
        stop(first);
    }
};

DORV_TEST_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
