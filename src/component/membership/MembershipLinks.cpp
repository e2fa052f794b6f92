/*
 * Connects the membership pages to the rest of the program through plain functions: page moves go
 * to the uyelik screen, messages to popup dialogs, commands to a web client and sign-ins to the
 * helper classes. The functions keep no state between calls; clients and helpers are created under
 * an object the caller passes in, and the web callbacks are tied to that object's life. A main
 * page or Facebook helper of the wrong type is logged.
 */
#include "MembershipLinks.h"

#include "Alerts/dilsec.h"
#include "main/ag/baglantikontrol.h"
#include "main/services/Login.h"
#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"
#include "views/uyelik.h"
#include "vuk/FacebookHelper.h"
#include "vuk/googleHelper.h"

#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "Alerts/evethayir.h"
#include "Alerts/tamam.h"
#include "platform/ResourceManager.h"

#include <QTimer>
#include <memory>

namespace MembershipLinks {

namespace {
void missing(const char* what) { qWarning("membership: %s is not available", what); }

// Null and an item of another class end alike, with a warning and nullptr, so the callers have
// only the pointer to test.
uyelik* screen(QQuickItem* mainPage)
{
    auto* s = qobject_cast<uyelik*>(mainPage);
    if (!s)
        missing("the membership screen");
    return s;
}

// One new client for one command; ok or fail runs once, never after ctx is gone.
void send(QObject* ctx, const std::function<void(Login&)>& call, Body ok, Done fail)
{
    auto* login = new Login(ctx);
    // Run at once, which lets the callers' lambdas hold their arguments by reference. The outcome
    // is connected below, so the client has to report after this call returns.
    call(*login);
    QObject::connect(login, &Login::success, ctx, [login, ok] {
        // The body is copied out before the client is given up; ok then works on its own bytes.
        const QByteArray body = login->getData().toUtf8();
        login->deleteLater();
        if (ok)
            ok(body);
    });
    QObject::connect(login, &Login::error, ctx, [login, fail] {
        login->deleteLater();
        if (fail)
            fail();
    });
}
} // namespace

UserObj user(QQuickItem* mainPage)
{
    // Without a membership screen the caller gets a default learner, which looks the same as one
    // not yet filled in.
    uyelik* s = screen(mainPage);
    return s ? s->user() : UserObj{};
}

void setUser(QQuickItem* mainPage, const UserObj& user)
{
    if (uyelik* s = screen(mainPage))
        s->setUser(user);
}

void goTo(QQuickItem* mainPage, const QString& pageName)
{
    if (uyelik* s = screen(mainPage))
        s->goTo(pageName);
}

void goToNextPage(QQuickItem* mainPage)
{
    if (uyelik* s = screen(mainPage))
        s->goToNextPage();
}

void returnToStart(QQuickItem* mainPage)
{
    if (uyelik* s = screen(mainPage))
        s->returnToStart();
}

QString alerts(const QString& key) { return ResourceManager::instance()->getString(QStringLiteral("alerts"), key); }
QString buttons(const QString& key) { return ResourceManager::instance()->getString(QStringLiteral("buttons"), key); }

namespace {
template <class Dialog>
void open(QQuickItem* page, const QString& message, Answer onClose)
{
    PopupDialog::ask<Dialog>(page, message, std::move(onClose));
}
} // namespace

void showBilgi(QQuickItem* page, const QString& message, Answer onClose)
{
    open<bilgi>(page, message, std::move(onClose));
}

void showEvetHayir(QQuickItem* page, const QString& message, Answer onClose)
{
    open<evethayir>(page, message, std::move(onClose));
}

void showTamam(QQuickItem* page, const QString& message) { open<tamam>(page, message, {}); }

// The dialog goes back to the caller, who keeps it and closes it with removeWait(); the page is
// not used.
QObject* showWait(QQuickItem*, const QString& message)
{
    return PopupDialog::open<bekleyin>(message);
}

void removeWait(QPointer<QObject>& wait)
{
    // A pointer that is empty, or whose dialog has already been destroyed, is simply cleared, so a
    // second call does nothing.
    if (auto* dialog = qobject_cast<PopupDialog*>(wait.data()))
        dialog->remove();
    wait.clear();
}

void openChooser(QQuickItem*, const QList<langObje*>& langs, std::function<bool(bool, langObje*)> onClose)
{
    if (!dilsec::choose(langs, std::nullopt, std::move(onClose)))
        missing("dilsec");
}

void giris2(QObject* ctx, const QString& email, const QString& password, Body ok, Done fail)
{
    send(ctx, [&](Login& l) { l.giris2(email, password); }, std::move(ok), std::move(fail));
}

void registerUser(QObject* ctx, const QString& email, const QString& password, int dil, int mainlang, Body ok,
                  Done fail)
{
    send(ctx, [&](Login& l) { l.register_(email, password, dil, mainlang); }, std::move(ok), std::move(fail));
}

void forget(QObject* ctx, const QString& email, Body ok, Done fail)
{
    send(ctx, [&](Login& l) { l.forget(email); }, std::move(ok), std::move(fail));
}

void checkSocial(QObject* ctx, const UserObj& user, Body ok, Done fail)
{
    send(ctx, [&](Login& l) { l.checkSocial(user); }, std::move(ok), std::move(fail));
}

// Calls result with true or false. It is called untested, so it must not be empty.
void checkReachable(QObject* ctx, std::function<void(bool)> result)
{
    auto* check = new baglantikontrol(ctx);
    QObject::connect(check, &baglantikontrol::success, ctx, [check, result] {
        check->deleteLater();
        result(true);
    });
    QObject::connect(check, &baglantikontrol::error, ctx, [check, result] {
        check->deleteLater();
        result(false);
    });
    // Started after both connections, so an outcome reported from inside the call is not lost.
    check->check();
}

QObject* makeFacebook(QObject* parent) { return new FacebookHelper(parent); }

void facebookLogin(QObject* facebook, std::function<void(const UserObj&)> ok, Done fail)
{
    auto* fb = qobject_cast<FacebookHelper*>(facebook);
    if (!fb) {
        missing("FacebookHelper");
        // Goes through the event loop, so fail does not run while the caller is still inside this
        // function.
        if (fail)
            QTimer::singleShot(0, fail);
        return;
    }
    // The page keeps one helper for all its sign-ins: each attempt listens for one outcome.
    auto links = std::make_shared<QList<QMetaObject::Connection>>();
    // The list is shared by pointer because it is filled only after this lambda is made: both
    // handlers then see both connections, and the first outcome removes the pair. After a failed
    // attempt and a good one, only the second attempt's ok runs.
    auto drop = [links] {
        for (const auto& c : std::as_const(*links))
            QObject::disconnect(c);
    };
    *links << QObject::connect(fb, &FacebookHelper::success, fb, [fb, ok, drop] {
        // Dropped before the callback, so an attempt started from inside it has just its own
        // handlers.
        drop();
        if (const auto user = fb->getUser())
            ok(*user);
    });
    *links << QObject::connect(fb, &FacebookHelper::error, fb, [fail, drop] {
        drop();
        if (fail)
            fail();
    });
    fb->toLogin();
}

void googleSignIn(QObject* ctx, std::function<void(const UserObj&)> ok, Done fail)
{
    // A helper for each attempt, so unlike the shared Facebook one it needs no disconnecting; it
    // goes after its outcome.
    auto* google = new googleHelper(ctx);
    QObject::connect(google, &googleHelper::success, ctx, [google, ok] {
        // Deferred, because the helper is still emitting and its user is read on the next line.
        google->deleteLater();
        if (const auto user = google->getUser())
            ok(*user);
    });
    QObject::connect(google, &googleHelper::error, ctx, [google, fail] {
        google->deleteLater();
        if (fail)
            fail();
    });
    google->signIn();
}

void logAppEvent(QObject* facebook, const QString& name, const QVariant& value, const QVariantMap& params)
{
    if (auto* fb = qobject_cast<FacebookHelper*>(facebook))
        fb->logEvent(name, value, params);
    else
        missing("FacebookHelper");
}

void playClick(QObject* ctx, Done ended)
{
    auto* sound = new Sescal(QStringLiteral("sesler/click.mp3"), ctx);
    // With nobody waiting for the end there is nothing to connect.
    if (!ended)
        return;
    // Sescal reports once, either way, and then goes.
    QObject::connect(sound, &Sescal::tamamlandi, ctx, ended);
    // A sound that fails also calls ended, so a page that waits for the click before moving on is
    // not left standing.
    QObject::connect(sound, &Sescal::error, ctx, [ended](const QString&) { ended(); });
}

} // namespace MembershipLinks
