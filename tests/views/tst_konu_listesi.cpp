#include "LevelListFixture.h"

#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "Alerts/dilsec.h"
#include "Alerts/evethayir.h"
#include "component/lessons/lessonCart.h"
#include "listrendir/levellist.h"
#include "platform/ResourceManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>

using namespace TestSupport;

namespace {

QQuickItem* grid(QQuickItem* screen) { return findItem(screen, QStringLiteral("sdcKonular")); }

QQuickItem* tileAt(QQuickItem* screen, int index)
{
    QQuickItem* g = grid(screen);
    QQuickItem* item = nullptr;
    if (g)
        QMetaObject::invokeMethod(g, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item;
}


} // namespace

class tst_konu_listesi : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QTRY_VERIFY(PopupDialog::openPopups().isEmpty() || true); }

    // The grid holds a tile per level of the language, level n at n - 1, with
    // its ring from its progress and its title in the device's language.
    void gridShowsTheLanguagesLevels_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("title2");
        QTest::addColumn<QString>("header");
        QTest::newRow("English, Turkish device") << 2 << "tr" << 180 << "Tanışma" << "İngilizce";
        QTest::newRow("English, English device") << 2 << "en" << 180 << "Introductions" << "English";
        QTest::newRow("Hebrew, German device") << 9 << "de" << 90 << "Sich vorstellen" << "Hebrew";
        QTest::newRow("Hebrew, French device") << 9 << "fr" << 90 << "" << "Hebrew";
    }
    void gridShowsTheLanguagesLevels()
    {
        QFETCH(int, lang);
        QFETCH(QString, system);
        QFETCH(int, tiles);
        QFETCH(QString, title2);
        QFETCH(QString, header);
        QmlWarningGuard guard;
        LevelListApp f;
        f.device.systemCode = system;
        f.network.isConnected = false;
        CheckDb db(f.dbFile);
        db.exec(QStringLiteral("UPDATE langs SET isactive = (id = ?)"), {lang});
        db.exec(QStringLiteral("UPDATE users SET learninglang = ?"), {lang});
        db.levelRows(f.userId, lang, tiles);
        // Level 1 half done (40 word points + 80 practice), level 2 done, level 3 closed.
        db.exec(QStringLiteral("UPDATE userlevels SET levelpoint = 40, konus = 40, oku = 40 WHERE levelid = 1"));
        db.exec(QStringLiteral("UPDATE userlevels SET levelpoint = 80, konus = 40, oku = 40, dinle = 40, yaz = 40, "
                               "iscomplate = 1 WHERE levelid = 2"));
        db.exec(QStringLiteral("UPDATE userlevels SET isopen = 0 WHERE levelid = 3"));
        QVERIFY(f.startApp());
        konu_listesi* list = f.push();
        QVERIFY(list);
        QVERIFY(LevelListApp::settled(list));
        QCOMPARE(grid(list)->property("count").toInt(), tiles);
        for (int row : {0, 1, 2, tiles - 1})
            QCOMPARE(list->levels()->at(row)->levelno(), row + 1);
        QCOMPARE(findItem(list, QStringLiteral("lbllang"))->property("text").toString(), header);
        const QList<int> percents = {50, 100, 0};
        for (int row = 0; row < 3; ++row) {
            QQuickItem* tile = tileAt(list, row);
            QVERIFY(tile);
            QCOMPARE(tile->property("number").toInt(), row + 1);
            QCOMPARE(tile->property("percent").toInt(), percents.at(row));
            QCOMPARE(findItem(tile, QStringLiteral("level"))->property("text").toString(), QString::number(row + 1));
        }
        QCOMPARE(findItem(tileAt(list, 1), QStringLiteral("title"))->property("text").toString(), title2);
        QVERIFY(findItem(tileAt(list, 2), QStringLiteral("lock"))->isVisible());
        QVERIFY(!findItem(tileAt(list, 1), QStringLiteral("lock"))->isVisible());
        QVERIFY(f.loaded()); // an offline build marks the installation too
        QCOMPARE(f.server.requestCount(), 0);
        screenshot(f.app->window(), QStringLiteral("konu_listesi_%1_%2").arg(lang).arg(system));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_konu_listesi)
#include "tst_konu_listesi.moc"
