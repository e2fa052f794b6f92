#pragma once

// The membership screen on the app's navigator, the stand-in web service on
// 127.0.0.1 and a fresh database: what the sign-in page tests drive.

#include "AppFixture.h"
#include "MediaDoubles.h"
#include "TestSupport.h"

#include "Alerts/PopupDialog.h"
#include "StandInScripted.h"
#include "StandInServer.h"
#include "dorv.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/AppSettings.h"
#include "platform/ResourceManager.h"
#include "platform/Timers.h"
#include "views/uyelik.h"
#include "vuk/ViewData.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>

namespace SignInTest {

using namespace TestSupport;

inline QString alertsText(const QString& key) { return ResourceManager::instance()->getString(QStringLiteral("alerts"), key); }
inline QString buttonsText(const QString& key) { return ResourceManager::instance()->getString(QStringLiteral("buttons"), key); }

inline QString dialogKind(PopupDialog* d) { return QString::fromLatin1(d->metaObject()->className()); }

// The open dialogs as "kind: message", oldest first (please-wait shows as "bekleyin").
inline QStringList openDialogs()
{
    QStringList out;
    for (PopupDialog* d : PopupDialog::openPopups())
        out << dialogKind(d) + QStringLiteral(": ") + d->message();
    return out;
}

inline PopupDialog* topDialog()
{
    const auto list = PopupDialog::openPopups();
    return list.isEmpty() ? nullptr : list.last();
}

// A port on 127.0.0.1 where nothing listens.
inline quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

struct Fixture
{
    TestDevice device;
    FakeSoundSystem sound; // clicks end on the next turn unless a test says otherwise
    TestStorage storage;
    TestViews views;
    StandInServer server;
    std::unique_ptr<dorv> app;
    QPointer<uyelik> screen;

    // The device language the start view turns into the locale chain.
    void setDeviceLocale(const QString& locale)
    {
        device.languages = {QString(locale).replace(QLatin1Char('_'), QLatin1Char('-'))};
    }

    // online: whether the reachability page answers.
    bool start(bool online = true)
    {
        sound.failMissingFiles = false;
        sound.autoFinish = true;
        storage.installDatabase();
        storage.makeContentTree();
        if (!server.listen())
            return false;
        useStandIn(server);
        AppSettings::set(AppSettings::ReachabilityUrl,
                         online ? server.baseUrl() + QStringLiteral("reach/")
                                : QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));
        // The start view finds no active learner and opens the membership screen.
        // The sign-in ends on a stand-in level list: the real one synchronises.
        // Onboarding ends on the choice of road, which goes on to the level list.
        app = startApp({}, {{QStringLiteral("konu_listesi"), views.screen(QStringLiteral("konu_listesi"))},
                            {QStringLiteral("startorsts"), views.screen(QStringLiteral("konu_listesi"))}});
        if (!app || !QTest::qWaitForWindowExposed(app->window()))
            return false;
        return waitForScreen();
    }

    // Waits for a membership screen (a new one after a return to the start).
    bool waitForScreen(uyelik* notThis = nullptr)
    {
        // The new screen may reuse the old one's address: wait for the old one to go.
        const QPointer<uyelik> old = notThis;
        const bool ok = QTest::qWaitFor([&] {
            auto* s = qobject_cast<uyelik*>(app->activeScreen());
            return s && (!notThis || !old) && s->currentPage();
        }, 5000);
        screen = qobject_cast<uyelik*>(app->activeScreen());
        return ok;
    }

    ~Fixture()
    {
        for (PopupDialog* d : PopupDialog::openPopups())
            d->remove();
        app.reset();
        AppSettings::clearOverrides();
    }

    // Switches to the scripted base: its replies are set with script().
    void useScripted()
    {
        AppSettings::set(AppSettings::ConsumerBase, scriptedBase(server));
        AppSettings::set(AppSettings::CorporateBase, scriptedBase(server));
    }
    void script(const QString& command, const QByteArray& json) { setScriptedReply(server, command, json); }

    QQuickItem* page() const { return screen ? screen->currentPage() : nullptr; }

    // Shows the page and waits until it has slid in.
    QQuickItem* show(const QString& name)
    {
        QQuickItem* p = screen->goTo(name);
        if (!p || !QTest::qWaitFor([p] { return qFuzzyIsNull(p->mapToScene(QPointF()).x()); }, 5000))
            return nullptr;
        return p;
    }

    // Waits until the page on screen is the one of that objectName and has slid in.
    bool waitForPage(const QString& name, int ms = 5000)
    {
        return QTest::qWaitFor([&] {
            QQuickItem* p = page();
            // Slid-in pages stand at x 0; the first page is centred and never slides.
            return p && p->objectName() == name && (qFuzzyIsNull(p->mapToScene(QPointF()).x()) || name == QLatin1String("loginMain"));
        }, ms);
    }

    void type(const QString& field, const QString& text)
    {
        QQuickItem* f = findItem(page(), field);
        QVERIFY2(f, qPrintable(field));
        f->setProperty("text", text);
    }

    void tap(const QString& control)
    {
        QQuickItem* c = findItem(page(), control);
        QVERIFY2(c, qPrintable(control));
        click(c);
    }

    // Presses a button of the top dialog by its objectName ("yes", "no").
    void answer(const QString& button)
    {
        PopupDialog* d = topDialog();
        QVERIFY(d);
        QQuickItem* b = findItem(d->view(), button);
        QVERIFY2(b, qPrintable(button));
        click(b);
    }

    // The database the app writes, read in a connection of the test's own.
    QList<QVariantMap> rows(const QString& sql) const
    {
        QList<QVariantMap> out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("signin-check"));
            db.setDatabaseName(storage.filePath(QStringLiteral("verazodoza.va")));
            db.open();
            QSqlQuery q(db);
            q.exec(sql);
            while (q.next()) {
                QVariantMap row;
                const QSqlRecord rec = q.record();
                for (int i = 0; i < rec.count(); ++i)
                    row.insert(rec.fieldName(i), q.value(i));
                out << row;
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("signin-check"));
        return out;
    }
};

} // namespace SignInTest
