#include "TestSupport.h"

#include "platform/SingleInstance.h"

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
};

DORV_TEST_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
