/*
 * Unpacks small hand-made archives with Zip and compares the folder tree before and after. A good
 * archive is merged into the target, replacing files of the same name and leaving others alone,
 * and is then deleted. A bad one must be refused as a whole, with the target and the archive
 * unchanged. The name check that decides whether an entry may be written is also tested directly,
 * without files.
 */
#include "ContentFixtures.h"
#include "TestSupport.h"

#include "main/services/Zip.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace ContentFixtures;
using Entries = QList<ZipEntry>;
Q_DECLARE_METATYPE(Entries)

class tst_Zip : public QObject
{
    Q_OBJECT

    static QByteArray goodZip()
    {
        // An explicit folder entry, a tiny file and a 200000-byte file, so that folders, short
        // content and content of some length all pass through the unpacker.
        return makeZip({{"1/", {}, ZipEntry::Folder}, {"1/1.jpg", "picture one"}, {"1/2.jpg", QByteArray(200000, 'x')}});
    }

private slots:
    void unpacksIntoTargetReplacingFiles()
    {
        QTemporaryDir root;
        const QString target = root.filePath("videvirazo/resimler");
        QVERIFY(writeFile(target + "/1/1.jpg", "old"));
        // The archive has no folder 7, so this file shows whether unpacking merges into the target
        // or replaces it whole.
        QVERIFY(writeFile(target + "/7/1.jpg", "other level"));
        // The archive lies outside the target, so its removal is seen in the snapshot of root and
        // not in that of the target.
        const QString archive = root.filePath("file.zip");
        QVERIFY(writeFile(archive, goodZip()));

        Zip zip(target);
        const ZipResult r = zip.unziple(archive);
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(r.error.isEmpty());
        const auto tree = snapshot(root.path());
        QCOMPARE(tree.value("videvirazo/resimler/1/1.jpg"), QByteArray("picture one"));
        QCOMPARE(tree.value("videvirazo/resimler/1/2.jpg").size(), 200000);
        QCOMPARE(tree.value("videvirazo/resimler/7/1.jpg"), QByteArray("other level"));
        QVERIFY(!tree.contains("file.zip")); // the archive goes once unpacked
        // no staging folder is left behind
        for (const QString& p : tree.keys())
            QVERIFY2(!p.contains(".unzip-"), qPrintable(p));
    }

    void unpacksIntoMissingTarget()
    {
        QTemporaryDir root;
        const QString archive = root.filePath("a.zip");
        QVERIFY(writeFile(archive, makeZip({{"ingilizce/1.txt", "yabanci=x"}})));
        // Neither videvirazo nor textler exists yet, and the archive has no entry for the folder
        // ingilizce, so all three must be created on the way.
        Zip zip(root.filePath("videvirazo/textler"));
        const ZipResult r = zip.unziple(archive);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(snapshot(root.path()).value("videvirazo/textler/ingilizce/1.txt"), QByteArray("yabanci=x"));
    }

    void rejectsBadArchive_data()
    {
        QTest::addColumn<QByteArray>("archive");
        const QByteArray good = goodZip();
        auto zipOf = [](Entries e) { return makeZip(e); };
        // The valid entry comes first on purpose: an unpacker that writes as it reads would
        // already have replaced 1/1.jpg before it met the bad entry.
        QTest::newRow("climbs out") << zipOf({{"1/1.jpg", "ok"}, {"../outside.txt", "evil"}});
        // One step down and two up ends one level above the target, although the name does not
        // start with "..".
        QTest::newRow("climbs out midway") << zipOf({{"1/../../outside.txt", "evil"}});
        QTest::newRow("absolute") << zipOf({{"1/1.jpg", "ok"}, {"/tmp/outside.txt", "evil"}});
        QTest::newRow("drive letter") << zipOf({{"C:/outside.txt", "evil"}});
        QTest::newRow("backslash") << zipOf({{"1\\..\\..\\outside.txt", "evil"}});
        QTest::newRow("link") << zipOf({{"1/1.jpg", "ok"}, {"1/link", "/etc/passwd", ZipEntry::Link}});
        QTest::newRow("not a zip") << QByteArray("<html><body>404 Not Found</body></html>");
        QTest::newRow("empty file") << QByteArray();
        // A zip keeps its central directory at the end, so half of the file has lost the list of
        // entries.
        QTest::newRow("cut short") << good.left(good.size() / 2);
        QByteArray damaged = makeZip({{"1/1.jpg", "picture one", ZipEntry::File, true}});
        // The search works only because this entry's text stands uncompressed in the archive. One
        // content byte changes while the sizes and headers stay valid, so only the checksum can
        // reveal it.
        damaged[damaged.indexOf("picture one")] = 'P'; // its CRC no longer matches
        QTest::newRow("damaged entry") << damaged;
        // The target already has a folder 7 with a picture in it. The entry's name is harmless in
        // itself, and the clash shows only against what is on disk.
        QTest::newRow("file where a folder is") << zipOf({{"7", "a file named like a level folder"}});
    }

    void rejectsBadArchive()
    {
        QFETCH(QByteArray, archive);
        QTemporaryDir root;
        const QString target = root.filePath("videvirazo/resimler");
        QVERIFY(writeFile(target + "/7/1.jpg", "kept"));
        QVERIFY(writeFile(target + "/1/1.jpg", "old"));
        const QString file = root.filePath("file.zip");
        QVERIFY(writeFile(file, archive));
        const auto before = snapshot(root.path());

        Zip zip(target);
        const ZipResult r = zip.unziple(file);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(snapshot(root.path()), before); // nothing changed, the archive stays
        // The text "evil" is 4 bytes long, so a file of another size left there by something else
        // does not fail the test.
        QVERIFY(!QFile::exists("/tmp/outside.txt") || QFile("/tmp/outside.txt").size() != 4);
    }

    // A name is judged part by part: ".." counts as a parent only when it is a whole part, so
    // "a..b.mp3" passes and "1/../2.mp3" does not, even though it would resolve to a place inside
    // the target.
    void entryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "1/2.mp3" << true;
        QTest::newRow("folder") << "1/" << true;
        QTest::newRow("dot") << "./1/2.mp3" << true;
        QTest::newRow("dots in a name") << "1/a..b.mp3" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("parent folder") << "../" << false;
        QTest::newRow("inner parent") << "1/../2.mp3" << false;
        QTest::newRow("absolute") << "/1.mp3" << false;
        QTest::newRow("backslash") << "1\\2.mp3" << false;
        QTest::newRow("drive") << "c:1.mp3" << false;
    }

    void entryNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(Zip::isSafeEntryName(name), safe);
    }
};

DORV_TEST_MAIN(tst_Zip)
#include "tst_Zip.moc"
