#include "TestSupport.h"

#include "Alerts/dilsec.h"
#include "StandInServer.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/PopUpUtils.h"
#include "main/yardim/general.h"
#include "platform/AppSettings.h"
#include "platform/Timers.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace TestSupport;

namespace {
// A phone-sized window with a navigator whose active screen the chooser covers.
struct Host
{
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* view = nullptr;

    bool load()
    {
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport QtQuick.Controls\n"
                  "Window { width: 405; height: 720; visible: true\n"
                  "  StackView { objectName: 'navigator'; anchors.fill: parent\n"
                  "    initialItem: Rectangle { objectName: 'screen'; color: '#2b7bb9' } } }",
                  QUrl(QStringLiteral("qrc:/tst_dilsec/host.qml")));
        window.reset(qobject_cast<QQuickWindow*>(c.create()));
        if (!window || !QTest::qWaitForWindowExposed(window.get()))
            return false;
        view = findItem(window.get(), QStringLiteral("screen"));
        return view != nullptr;
    }
};

// The account's languages as the sign-in pages hand them: rows with their class ids.
QList<langObje*> registered(SqLiteService& db, QObject* owner, const QList<QPair<int, int>>& classes)
{
    QList<langObje*> out;
    for (const auto& [langId, classId] : classes) {
        langObje* l = db.getLangByID(langId, owner);
        l->setClass_id(classId);
        db.updateLangs(*l);
        out.append(l);
    }
    return out;
}

int rowCount(QQuickItem* list) { return list->property("count").toInt(); }
} // namespace

class tst_dilsec : public QObject
{
    Q_OBJECT
private slots:
    void init() { Timers::setScale(0.05); }
    void cleanup()
    {
        Timers::setScale(1.0);
        AppSettings::clearOverrides();
    }

    void listsTheCallersLanguagesAndTogglesToTheUnregistered()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        Host h;
        QVERIFY(h.load());
        SqLiteService db;
        QObject owner;
        const QList<langObje*> mine = registered(db, &owner, {{2, 501}, {3, 502}, {8, 503}});

        dilsec* chooser = dilsec::make(h.view);
        QVERIFY(chooser);
        chooser->setLangList(mine);
        UserObj user;
        user.id = 77;
        chooser->setUser(user);
        chooser->show();

        QCOMPARE(chooser->activeView(), h.view);
        QCOMPARE(h.view->opacity(), 0.0);
        QCOMPARE(chooser->area(), QRectF(405 * 0.05, 0, 405 * 0.9, 720 * 0.8));
        QQuickItem* list = findItem(h.window.get(), QStringLiteral("lstMainLang"));
        QQuickItem* toggle = findItem(h.window.get(), QStringLiteral("addnewlang"));
        QQuickItem* title = findItem(h.window.get(), QStringLiteral("title"));
        QVERIFY(list && toggle && title);
        QTRY_COMPARE(rowCount(list), 3);
        QCOMPARE(title->property("text").toString(), general::text("buttons", "TITLE_LEARNING_LANGUAGES"));
        QCOMPARE(toggle->property("text").toString(), general::text("buttons", "TITLE_ADD_NEW_LANGUAGE"));
        screenshot(h.window.get(), QStringLiteral("dilsec_registered"));

        click(toggle);
        QVERIFY(chooser->addMode());
        QTRY_COMPARE(rowCount(list), 19 - 3);
        QVERIFY(!findItem(list, QStringLiteral("lang_2")));
        QVERIFY(findItem(list, QStringLiteral("lang_4")));
        QCOMPARE(title->property("text").toString(), general::text("buttons", "TITLE_WANT_LEARNING_LANGUAGES"));
        QCOMPARE(toggle->property("text").toString(), general::text("buttons", "TITLE_LEARNING_LANGUAGES"));
        screenshot(h.window.get(), QStringLiteral("dilsec_unregistered"));

        click(toggle);
        QVERIFY(!chooser->addMode());
        QTRY_COMPARE(rowCount(list), 3);
        QCOMPARE(title->property("text").toString(), general::text("buttons", "TITLE_LEARNING_LANGUAGES"));
        QCOMPARE(toggle->property("text").toString(), general::text("buttons", "TITLE_ADD_NEW_LANGUAGE"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A choice closes once with the language; whether the view comes back
    // depends on the caller going on.
    void choiceClosesOnceWithTheLanguage_data()
    {
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<double>("opacityAfter");
        QTest::newRow("caller goes on") << true << 0.0;
        QTest::newRow("leads nowhere") << false << 1.0;
    }
    void choiceClosesOnceWithTheLanguage()
    {
        QFETCH(bool, goesOn);
        QFETCH(double, opacityAfter);
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        Host h;
        QVERIFY(h.load());
        SqLiteService db;
        QObject owner;
        const QList<langObje*> mine = registered(db, &owner, {{2, 501}, {5, 505}});

        int closes = 0;
        int chosenId = 0, chosenClass = 0;
        bool committed = false;
        QPointer<dilsec> chooser = dilsec::choose(h.view, mine, std::nullopt, [&](bool commit, langObje* lang) {
            ++closes;
            committed = commit;
            chosenId = lang ? lang->id() : 0;
            chosenClass = lang ? lang->class_id() : 0;
            return goesOn;
        });
        QVERIFY(chooser);
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = findItem(h.window.get(), QStringLiteral("lang_5"))));
        click(row);
        if (chooser)
            chooser->tap(1); // a second tap after the choice changes nothing
        QCOMPARE(closes, 1);
        QVERIFY(committed);
        QCOMPARE(chosenId, 5);
        QCOMPARE(chosenClass, 505);
        QCOMPARE(h.view->opacity(), opacityAfter);
        QTRY_VERIFY(chooser.isNull());
        QVERIFY(PopUpUtils::getAllPopups().isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void closePictureBringsTheViewBack()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        Host h;
        QVERIFY(h.load());
        dilsec* chooser = dilsec::make(h.view);
        chooser->show();
        QSignalSpy closed(chooser, &dilsec::closed);
        QQuickItem* toggle = findItem(h.window.get(), QStringLiteral("addnewlang"));
        // No account: the empty list offers no add mode either.
        QVERIFY(!toggle->isEnabled());
        chooser->toggle();
        QVERIFY(!chooser->addMode());
        QCOMPARE(rowCount(findItem(h.window.get(), QStringLiteral("lstMainLang"))), 0);
        screenshot(h.window.get(), QStringLiteral("dilsec_empty"));

        click(findItem(h.window.get(), QStringLiteral("btnclose")));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QCOMPARE(h.view->opacity(), 1.0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void addModeAddsTheLanguageToTheAccount()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        StandInServer server;
        QVERIFY(server.listen());
        AppSettings::set(AppSettings::CorporateBase, server.corporateBase());
        AppSettings::set(AppSettings::ConsumerBase, server.consumerBase());
        StandInAccount account;
        account.email = QStringLiteral("ada@example.org");
        account.classLangs = {2};
        const int userId = server.addAccount(account);

        Host h;
        QVERIFY(h.load());
        SqLiteService db;
        QObject owner;
        const QList<langObje*> mine = registered(db, &owner, {{2, server.addClass(userId, 2)}});
        dilsec* chooser = dilsec::make(h.view);
        chooser->setLangList(mine);
        UserObj user;
        user.id = userId;
        chooser->setUser(user);
        chooser->show();
        QSignalSpy closed(chooser, &dilsec::closed);
        int chosenId = 0, chosenClass = 0;
        connect(chooser, &dilsec::closed, this, [&](bool, langObje* lang) {
            chosenId = lang ? lang->id() : 0;
            chosenClass = lang ? lang->class_id() : 0;
        });

        click(findItem(h.window.get(), QStringLiteral("addnewlang")));
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = findItem(h.window.get(), QStringLiteral("lang_6"))));
        click(row);
        click(row); // taps while the request runs change nothing
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(server.requestCount(QStringLiteral("addnewdemolang")), 1);
        const StandInRequest sent = *server.lastRequest(QStringLiteral("addnewdemolang"));
        QCOMPARE(sent.names(), (QStringList{QStringLiteral("user_id"), QStringLiteral("learning_language_id")}));
        QCOMPARE(sent.value(QStringLiteral("user_id")), QString::number(userId));
        QCOMPARE(sent.value(QStringLiteral("learning_language_id")), QStringLiteral("6"));
        QCOMPARE(closed.at(0).at(0).toBool(), true);
        QCOMPARE(chosenId, 6);
        QVERIFY(chosenClass > 0);
        // Storing the class is the caller's.
        std::unique_ptr<langObje> stored(db.getLangByID(6));
        QCOMPARE(stored->class_id(), 0);
        QCOMPARE(db.getUnRegisteredLangs(&owner).size(), 18);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void failedAddKeepsTheChooserOpen_data()
    {
        QTest::addColumn<StandInServer::Fault>("fault");
        QTest::newRow("dropped") << StandInServer::Fault::Drop;
        QTest::newRow("not json") << StandInServer::Fault::NotJson;
    }
    void failedAddKeepsTheChooserOpen()
    {
        QFETCH(StandInServer::Fault, fault);
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        StandInServer server;
        QVERIFY(server.listen());
        AppSettings::set(AppSettings::CorporateBase, server.corporateBase());
        AppSettings::set(AppSettings::ConsumerBase, server.consumerBase());
        server.setFault(fault, QStringLiteral("addnewdemolang"));
        Host h;
        QVERIFY(h.load());
        dilsec* chooser = dilsec::make(h.view);
        UserObj user;
        user.id = 5;
        chooser->setUser(user);
        chooser->show();
        QSignalSpy closed(chooser, &dilsec::closed);
        chooser->toggle();
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = findItem(h.window.get(), QStringLiteral("lang_3"))));
        click(row);
        QVERIFY(chooser->busy());
        QTRY_VERIFY(!chooser->busy());
        QVERIFY(server.requestCount(QStringLiteral("addnewdemolang")) >= 1);
        QCOMPARE(closed.count(), 0);
        QVERIFY(chooser->opened());
        QVERIFY(chooser->addMode());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_dilsec)
#include "tst_dilsec.moc"
