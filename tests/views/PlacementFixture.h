#pragma once

#include "LevelListFixture.h"

#include "StandInContent.h"
#include "platform/ResourceManager.h"
#include "component/testler/PopQuiz.h"
#include "component/testler/touchcomp.h"
#include "views/seviye_tespit.h"
#include "views/startorsts.h"
#include "views/sts_success.h"

#include <QSignalSpy>

namespace TestSupport {

// The level list's learner (main language Turkish, learning English, 180
// level rows), with the stand-in serving the demo content, and the
// placement screens pushed with a navigation object as onboarding hands it on.
struct PlacementApp : LevelListApp
{
    PlacementApp()
    {
        setLoaded(true);
        CheckDb db(dbFile);
        db.levelRows(userId, 2, 180);
    }
    StandInContent* content() { return contentRoutesOf(server); }

    ViewData* navigation()
    {
        auto* data = new ViewData;
        SqLiteService db;
        data->setUser(db.getUserByID(userId));
        data->setLearnl(db.getLangByID(2));
        data->setMainLink(server.baseUrl());
        data->setMainFile(storage.path());
        data->setMainFolder(QStringLiteral("videvirazo"));
        return data;
    }
    startorsts* pushChoice(ViewData* data = nullptr)
    {
        return qobject_cast<startorsts*>(
            app->push(dorv::screenUrl(QStringLiteral("startorsts")), data ? data : navigation()));
    }
    seviye_tespit* pushTest(ViewData* data = nullptr)
    {
        return qobject_cast<seviye_tespit*>(
            app->push(dorv::screenUrl(QStringLiteral("seviye_tespit")), data ? data : navigation()));
    }
    QString activeName() const { return app->activeScreen() ? app->activeScreen()->objectName() : QString(); }

    // The widget `wrap` holds: the reading or the listening question.
    static SoruWidget* widget(QQuickItem* test)
    {
        QQuickItem* wrap = findItem(test, QStringLiteral("wrap"));
        if (!wrap)
            return nullptr;
        if (auto* r = qobject_cast<SoruWidget*>(findItem(wrap, QStringLiteral("PopQuiz"))))
            return r;
        return qobject_cast<SoruWidget*>(findItem(wrap, QStringLiteral("touchcomp")));
    }
    // Waits for the question of the given number to stand in `wrap`.
    static bool asking(seviye_tespit* t, int part, int question)
    {
        const bool shown = QTest::qWaitFor([=] {
            return t->state() == seviye_tespit::Asking && t->part() == part && t->question() == question
                && t->accepting() && widget(t)
                && ((t->reading() && qobject_cast<PopQuiz*>(widget(t)))
                    || (!t->reading() && qobject_cast<touchcomp*>(widget(t))));
        }, 20000);
        if (!shown)
            return false;
        // Laid out and drawn once, so that a tap lands on the option it aims at.
        QQuickWindow* window = t->window();
        QSignalSpy frame(window, &QQuickWindow::frameSwapped);
        window->update();
        return frame.wait(2000);
    }
    // Taps an option of the current widget: the right one, or a wrong one not yet tapped.
    static bool tapOption(seviye_tespit* t, bool right)
    {
        SoruWidget* w = widget(t);
        const QString asked = t->words().value(t->askedIndex()).learningword;
        if (auto* quiz = qobject_cast<PopQuiz*>(w)) {
            for (quizsecenek* row : quiz->secenekler()->items<quizsecenek>())
                if (row->enabled() && (row->text() == asked) == right) {
                    click(findItem(quiz, QStringLiteral("quizsecenek") + row->number()));
                    return true;
                }
        } else if (auto* tc = qobject_cast<touchcomp*>(w)) {
            for (touchme* tile : tc->tiles())
                if (tile->myIMGEnabled() && (tile->str() == asked) == right) {
                    click(findItem(findItem(tc, QStringLiteral("touchme") + tile->number()), QStringLiteral("myIMG")));
                    return true;
                }
        }
        return false;
    }
    // Answers the current question: `wrong` wrong taps first, then the right
    // one, and lets the pause run out.
    static bool answer(seviye_tespit* t, int wrong = 0)
    {
        for (int i = 0; i < wrong; ++i)
            if (!tapOption(t, false))
                return false;
        if (!tapOption(t, true) || t->accepting())
            return false;
        Timers::advance(seviye_tespit::PauseMs);
        return true;
    }
};

} // namespace TestSupport
