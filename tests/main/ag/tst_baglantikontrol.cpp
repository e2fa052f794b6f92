#include "TestSupport.h"

#include "ProviderStandIn.h"
#include "main/ag/baglantikontrol.h"
#include "platform/AppSettings.h"

#include <QSignalSpy>

class tst_baglantikontrol : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every row, so the default-address test sees no override left by check().
    void cleanup() { AppSettings::clearOverrides(); }

    void check_data()
    {
        QTest::addColumn<QString>("path");   // below the stand-in's base; a full address when it has "://"
        QTest::addColumn<QString>("expect"); // the text the page must begin with
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status"); // the status the page comes with
        QTest::newRow("page") << "reach/" << "" << true << 200;
        QTest::newRow("page with its expected start") << "reach/" << "<!DOCTYPE" << true << 200;
        QTest::newRow("page with another start") << "reach/" << "<html" << false << 200;
        // Reachable despite 503, since a non-empty page with an accepted start is enough.
        QTest::newRow("error status with a page") << "reach/" << "" << true << 503;
        QTest::newRow("error status, page with another start") << "reach/" << "<html" << false << 503;
        QTest::newRow("empty page") << "reach/empty" << "" << false << 200;
        QTest::newRow("not found") << "nothing/here" << "" << false << 200;
        QTest::newRow("host down") << "http://127.0.0.1:1/" << "" << false << 200;
        QTest::newRow("cannot start") << "::no address" << "" << false << 200;
    }
    void check()
    {
        QFETCH(QString, path);
        QFETCH(QString, expect);
        QFETCH(bool, reachable);
        QFETCH(int, status);
        ProviderStandIn stand;
        QVERIFY(stand.port);
        stand.state->reachStatus = status;
        AppSettings::set(AppSettings::ReachabilityUrl,
                         path.contains("://") || path.startsWith("::") ? path : stand.baseUrl() + path);
        AppSettings::set(baglantikontrol::ExpectKey, expect);
        baglantikontrol b;
        QSignalSpy ok(&b, &baglantikontrol::success);
        QSignalSpy bad(&b, &baglantikontrol::error);
        b.check();
        QTRY_COMPARE_WITH_TIMEOUT(ok.count() + bad.count(), 1, 10000);
        QCOMPARE(ok.count(), reachable ? 1 : 0);
        // Leaves time for a wrongly repeated signal before counting again.
        QTest::qWait(20);
        QCOMPARE(ok.count() + bad.count(), 1);
    }

    void defaultAddressIsSecureSiteRoot()
    {
        const QUrl u(baglantikontrol::address());
        QCOMPARE(u.scheme(), QStringLiteral("https"));
        QVERIFY(u.path().isEmpty() || u.path() == "/");
    }
};

DORV_TEST_MAIN(tst_baglantikontrol)
#include "tst_baglantikontrol.moc"
