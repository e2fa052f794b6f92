/*
 * Checks the screen that asks whether the learner starts from the beginning or takes the placement
 * test. On opening, and when online, it asks the service for a stored result; the reply either
 * leads on to the level list or leaves the choice standing. The cases prepare device, network and
 * server before startApp, push the choice, and then watch which screen is active. Dialogs left
 * open by the next screen are removed at the end of each case.
 */
#include "PlacementFixture.h"

using namespace TestSupport;

class tst_startorsts : public QObject
{
    Q_OBJECT

private slots:
    // The texts name the learning language in the device's language; each
    // group takes its road.
    void groupsNameTheLanguageAndLead_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("screen");
        QTest::newRow("English device, begin") << "en-US" << "begin" << "Just starting with English?" << "konu_listesi";
        QTest::newRow("Turkish device, test") << "tr-TR" << "sts" << "Biraz İngilizce biliyor musunuz?"
                                              << "seviye_tespit";
    }
    void groupsNameTheLanguageAndLead()
    {
        QFETCH(QString, device);
        QFETCH(QString, group);
        QFETCH(QString, title);
        QFETCH(QString, screen);
        QmlWarningGuard guard;
        PlacementApp f;
        // The device language and, for Turkish, the resource locale are both set before the app
        // starts, so the first texts are already in that language.
        f.device.languages = {device};
        if (device.startsWith(QLatin1String("tr")))
            ResourceManager::instance()->setLocaleChain({QStringLiteral("tr_TR")});
        QVERIFY(f.startApp());
        startorsts* choice = f.pushChoice();
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("getstsresult")), 1);
        const char* name = group == QLatin1String("begin") ? "lblBeginTitle" : "lblstsTitle";
        QCOMPARE(findItem(choice, QLatin1String(name))->property("text").toString(), title);
        // The group has to stay a comfortable touch target, at least 48 units high.
        QVERIFY(findItem(choice, QStringLiteral("begin"))->height() >= 48);
        QCOMPARE(accessibleRole(findItem(choice, QStringLiteral("sts"))), QAccessible::Button);
        screenshot(f.app->window(), QStringLiteral("startorsts_") + device);
        // The group's name in the data row is also the item's object name, so one value finds it
        // and clicks it.
        click(findItem(choice, group));
        QTRY_COMPARE(f.activeName(), screen);
        QVERIFY(choice->hasLeft());
        // ResourceManager is a single shared instance, so the Turkish chain would otherwise stay
        // for the rows and cases that follow.
        ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")});
        for (PopupDialog* d : PopupDialog::openPopups())
            d->remove();
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Offline the level list comes at once, unasked; with a stored result it
    // comes after the reply; without one, or with no usable reply, the choice stays.
    void theChoiceStaysOnlyWithoutAResult_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("screen");
        // In the reply column "stored", "other" and "drop" pick a server setup, an empty text
        // leaves the server as it is, and everything else is sent as the reply body word for word.
        QTest::newRow("offline") << false << "" << 0 << "konu_listesi";
        QTest::newRow("stored result") << true << "stored" << 1 << "konu_listesi";
        QTest::newRow("another language's result") << true << "other" << 1 << "startorsts";
        QTest::newRow("no result") << true << R"({"data":{"status":false}})" << 1 << "startorsts";
        QTest::newRow("no data") << true << R"({"status":true})" << 1 << "startorsts";
        QTest::newRow("not JSON") << true << "<html>" << 1 << "startorsts";
        QTest::newRow("no answer") << true << "drop" << 1 << "startorsts";
    }
    void theChoiceStaysOnlyWithoutAResult()
    {
        QFETCH(bool, online);
        QFETCH(QString, reply);
        QFETCH(int, asked);
        QFETCH(QString, screen);
        PlacementApp f;
        f.network.isConnected = online;
        f.network.onWifi = online;
        if (reply == QLatin1String("stored") || reply == QLatin1String("other")) {
            // The learning language is 2, so a result kept under language 4 must not count for it.
            f.server.setStsResult(f.userId, reply == QLatin1String("stored") ? 2 : 4, 5);
        } else if (reply == QLatin1String("drop")) {
            f.server.setFault(StandInServer::Fault::Drop, QStringLiteral("getstsresult"));
        } else if (!reply.isEmpty()) {
            f.useScripted();
            setScriptedReply(f.server, QStringLiteral("getstsresult"), reply.toUtf8());
        }
        QVERIFY(f.startApp());
        f.pushChoice();
        QTRY_COMPARE(f.activeName(), screen);
        // Offline the expected count is 0: the list must come without a request, not after a
        // failed one.
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("getstsresult")), asked);
        // Where the choice is expected to stay, the first check passes at once because that screen
        // is already active. The wait lets a late reply act before the second check.
        QTest::qWait(100);
        QCOMPARE(f.activeName(), screen);
        for (PopupDialog* d : PopupDialog::openPopups())
            d->remove();
    }

    // A stored result that arrives after the learner chose changes nothing.
    void aReplyAfterLeavingChangesNothing()
    {
        PlacementApp f;
        f.server.setStsResult(f.userId, 2, 5);
        // Holding the reply keeps the request pending until the learner has moved on; sent at
        // once, the stored result would lead to the level list.
        f.server.setFault(StandInServer::Fault::Hold, QStringLiteral("getstsresult"));
        QVERIFY(f.startApp());
        int lists = 0;
        // Counting pushes catches a level list that appeared only briefly, which a look at the
        // active screen at the end could miss.
        connect(f.app.get(), &dorv::screenPushed, this, [&](QQuickItem* s) {
            if (s->objectName() == QLatin1String("konu_listesi"))
                ++lists;
        });
        startorsts* choice = f.pushChoice();
        // The request has to be held at the server before the click, or there would be nothing to
        // release later.
        QTRY_COMPARE(f.server.heldCount(), 1);
        click(findItem(choice, QStringLiteral("sts")));
        QTRY_COMPARE(f.activeName(), QStringLiteral("seviye_tespit"));
        // Released only after the test is on screen; the return value of 1 confirms that a reply
        // really went out.
        QCOMPARE(f.server.releaseHeld(), 1);
        QTest::qWait(300);
        QCOMPARE(lists, 0);
        QCOMPARE(f.activeName(), QStringLiteral("seviye_tespit"));
        for (PopupDialog* d : PopupDialog::openPopups())
            d->remove();
    }
};

DORV_TEST_MAIN(tst_startorsts)
#include "tst_startorsts.moc"
