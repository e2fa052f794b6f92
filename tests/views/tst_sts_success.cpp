/*
 * Opens the sts_success screen inside a full application and checks what that leaves on the
 * screen, in the database, in the settings and in the server's request log. Both tests prepare the
 * userlevels rows before startApp() and put the part on the ViewData before push(), since the
 * screen's level and the active row are checked without waiting. The second test then goes on
 * through the continue button to the level list, with timers driven by hand.
 */
#include "PlacementFixture.h"

#include "Alerts/bilgi.h"

using namespace TestSupport;

class tst_sts_success : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after a failed test too, so the manual timers of aMissingLevelRowIsSkipped
    // never reach another test.
    void cleanup() { Timers::setManual(false); }

    // The part's band and level are shown, the level becomes the only active
    // one in every language, the part is reported, the rating prompt is
    // spent; the back key leaves the screen where it is.
    void resultMakesTheLevelActiveAndReports_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("rated");
        // Part is the input, band and level the expected result: part 7 must show B-1 and activate
        // level 62. That row alone starts with rate2 already true; the others must have it set by
        // the screen.
        QTest::newRow("part 1") << 1 << "A-1" << 1 << false;
        QTest::newRow("part 7") << 7 << "B-1" << 62 << true;
        QTest::newRow("part 9") << 9 << "B-2" << 96 << false;
        QTest::newRow("part 16") << 16 << "C-2" << 180 << false;
    }
    void resultMakesTheLevelActiveAndReports()
    {
        QFETCH(int, part);
        QFETCH(QString, band);
        QFETCH(int, level);
        QFETCH(bool, rated);
        QmlWarningGuard guard;
        PlacementApp f;
        CheckDb db(f.dbFile);
        // This update has no language filter, so it comes before language 4 gets its rows;
        // afterwards it would match level 5 there as well.
        db.exec(QStringLiteral("UPDATE userlevels SET isactive = 1 WHERE levelid = 5"));
        db.levelRows(f.userId, 4, 180);
        db.exec(QStringLiteral("UPDATE userlevels SET isactive = 1 WHERE learninglangid = 4 AND levelid = 9"));
        SettingsStore::open()->remove(QStringLiteral("rate2"));
        if (rated)
            SettingsStore::open()->setValue(QStringLiteral("rate2"), true);
        QVERIFY(f.startApp());
        ViewData* data = f.navigation();
        data->setPart(part);
        auto* result = qobject_cast<sts_success*>(f.app->push(dorv::screenUrl(QStringLiteral("sts_success")), data));
        QVERIFY(result);
        QCOMPARE(findItem(result, QStringLiteral("lblSeviye"))->property("text").toString(), band);
        QVERIFY(findItem(result, QStringLiteral("mesaj"))->property("text").toString().contains(QString::number(level)));
        // The whole list is compared, so a leftover active row in language 4 fails here, and so
        // does an empty result.
        QCOMPARE(db.ints(QStringLiteral("SELECT levelid FROM userlevels WHERE isactive = 1")), QList<int>{level});
        QCOMPARE(db.one(QStringLiteral("SELECT learninglangid FROM userlevels WHERE isactive = 1")).toInt(), 2);
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("addstsresult")), 1);
        QCOMPARE(f.server.lastRequest(QStringLiteral("addstsresult"))->value(QStringLiteral("part")),
                 QString::number(part));
        QVERIFY(SettingsStore::open()->value(QStringLiteral("rate2")).toBool());
        QVERIFY(PopupDialog::openPopups().isEmpty());
        QVERIFY(!data->sts());

        f.app->backPressed();
        // Lets queued navigation run first; otherwise the name check could pass before a screen
        // change took place.
        QCoreApplication::processEvents();
        QCOMPARE(f.activeName(), QStringLiteral("sts_success"));
        // Gives a second report time to arrive before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(f.server.requestCount(QStringLiteral("addstsresult")), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A learner without the starting level's row: the active level stays,
    // the part is still reported, and the level list's arrival skips the
    // missing row: nothing opened, sent or announced.
    void aMissingLevelRowIsSkipped()
    {
        QmlWarningGuard guard;
        PlacementApp f;
        CheckDb db(f.dbFile);
        db.exec(QStringLiteral("UPDATE userlevels SET isactive = 1 WHERE levelid = 5"));
        db.exec(QStringLiteral("DELETE FROM userlevels WHERE levelid = 34"));
        QVERIFY(f.startApp());
        ViewData* data = f.navigation();
        data->setPart(4);
        auto* result = qobject_cast<sts_success*>(f.app->push(dorv::screenUrl(QStringLiteral("sts_success")), data));
        QCOMPARE(result->level(), 34);
        QCOMPARE(db.ints(QStringLiteral("SELECT levelid FROM userlevels WHERE isactive = 1")), QList<int>{5});
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("addstsresult")), 1);

        // Switched on only after startup and the report, which need real timers; from here delayed
        // work moves with advance().
        Timers::setManual(true);
        click(findItem(result, QStringLiteral("btnContinue")));
        QTRY_COMPARE(f.activeName(), QStringLiteral("konu_listesi"));
        QVERIFY(LevelListApp::settled(f.active()));
        // One short of 180, because the row of level 34 was deleted.
        QCOMPARE(f.active()->levels()->count(), 179);
        Timers::advance(3000);
        QCOMPARE(Timers::pending(), 0);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        // Network traffic runs in real time, so a stray updatelevel request needs a real wait to
        // show up.
        QTest::qWait(100);
        QCOMPARE(f.server.requestCount(QStringLiteral("updatelevel")), 0);
        QVERIFY(!data->sts());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_sts_success)
#include "tst_sts_success.moc"
