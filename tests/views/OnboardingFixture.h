#pragma once

#include "AppFixture.h"
#include "TestSupport.h"

#include "Alerts/PopupDialog.h"
#include "dorv.h"
#include "main/yardim/PopUpUtils.h"
#include "views/uyelik.h"
#include "vuk/ViewData.h"

#include <QQuickWindow>
#include <QTest>

namespace TestSupport {

// The application with a plain first screen and a stand-in level list; the
// membership screen is pushed over the first screen as the start view does.
struct OnboardingApp
{
    TestViews views;
    std::unique_ptr<dorv> app;
    ViewData* data = nullptr; // the navigator keeps it
    uyelik* screen = nullptr;
    int levelListPushes = 0;

    bool start(bool withMembership = true)
    {
        app = startApp(views.screen(QStringLiteral("start")),
                       // Onboarding ends on the choice of road, which goes on to the level list.
                       {{QStringLiteral("konu_listesi"), views.screen(QStringLiteral("levelList"), "#43a047")},
                        {QStringLiteral("startorsts"), views.screen(QStringLiteral("levelList"), "#43a047")}});
        if (!app || !QTest::qWaitForWindowExposed(app->window()))
            return false;
        QObject::connect(app.get(), &dorv::screenPushed, app.get(), [this](QQuickItem* s) {
            if (s->objectName() == QLatin1String("levelList"))
                ++levelListPushes;
        });
        if (!withMembership)
            return true;
        data = new ViewData;
        data->setMainFolder(QStringLiteral("videvirazo"));
        screen = qobject_cast<uyelik*>(app->push(dorv::screenUrl(QStringLiteral("uyelik")), data));
        return screen != nullptr;
    }
    QQuickWindow* window() const { return app->window(); }
    QQuickItem* active() const { return app->activeScreen(); }
    QQuickItem* page(const QString& objectName) const
    {
        QQuickItem* p = screen ? screen->currentPage() : nullptr;
        return p && p->objectName() == objectName ? p : nullptr;
    }
    // The page once it has slid in.
    QQuickItem* settled(const QString& objectName) const
    {
        const bool in = QTest::qWaitFor([&] { return page(objectName) && page(objectName)->mapToScene(QPointF()).x() == 0.0; });
        return in ? page(objectName) : nullptr;
    }
    // Clicks a language tile of a page that has slid in.
    bool pick(const QString& pageName, int langId) const
    {
        QQuickItem* p = settled(pageName);
        QQuickItem* tile = p ? findItem(p, QStringLiteral("lang_%1").arg(langId)) : nullptr;
        if (!tile)
            return false;
        click(tile);
        return true;
    }
    static bool noPopups() { return PopupDialog::openPopups().isEmpty() && PopUpUtils::getAllPopups().isEmpty(); }
    // The message of the one open dialog of the given kind, or "<none>".
    static QString openMessage(const char* className)
    {
        for (PopupDialog* d : PopupDialog::openPopups())
            if (d->inherits(className))
                return d->message();
        return QStringLiteral("<none>");
    }
};

} // namespace TestSupport
