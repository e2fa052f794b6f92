#include "MembershipLinks.h"

#include "Alerts/dilsec.h"
#include "views/uyelik.h"

#if __has_include("vuk/FacebookHelper.h") && __has_include("vuk/googleHelper.h")
#include "vuk/FacebookHelper.h"
#include "vuk/googleHelper.h"
#endif
#include <memory>

#if __has_include("Alerts/bilgi.h") && __has_include("platform/ResourceManager.h")
#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "Alerts/evethayir.h"
#include "Alerts/tamam.h"
#include "platform/ResourceManager.h"
#endif

#if __has_include("main/services/Login.h")
#include "main/services/Login.h"
#endif
#if __has_include("main/sound/Sescal.h")
#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"
#endif

#include <QMetaObject>
#include <QTimer>

// Links to parts of the app that other modules own. Where one of them is not
// in the tree yet the link says so once and reports a failure, so the pages'
// failure paths run instead of hanging.
namespace MembershipLinks {

namespace {
void missing(const char* what) { qWarning("membership: %s is not available", what); }
void later(QObject* ctx, Done f)
{
    if (f)
        QTimer::singleShot(0, ctx, std::move(f));
}
}

uyelik* screen(QQuickItem* mainPage)
{
    auto* s = qobject_cast<uyelik*>(mainPage);
    if (!s)
        missing("the membership screen");
    return s;
}

UserObj user(QQuickItem* mainPage)
{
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

#if __has_include("Alerts/bilgi.h") && __has_include("platform/ResourceManager.h")
QString alerts(const QString& key) { return ResourceManager::instance()->getString(QStringLiteral("alerts"), key); }
QString buttons(const QString& key) { return ResourceManager::instance()->getString(QStringLiteral("buttons"), key); }

namespace {
template <class Dialog>
void open(QQuickItem* page, const QString& message, Answer onClose)
{
    auto* dialog = new Dialog;
    dialog->show(message);
    if (onClose)
        QObject::connect(dialog, &PopupDialog::closed, page, [onClose](bool commit, const QVariant&) { onClose(commit); });
}
}

void showBilgi(QQuickItem* page, const QString& message, Answer onClose) { open<bilgi>(page, message, std::move(onClose)); }
void showEvetHayir(QQuickItem* page, const QString& message, Answer onClose)
{
    open<evethayir>(page, message, std::move(onClose));
}
void showTamam(QQuickItem* page, const QString& message) { open<tamam>(page, message, {}); }

QObject* showWait(QQuickItem*, const QString& message)
{
    auto* wait = new bekleyin;
    wait->show(message);
    return wait;
}

void removeWait(QPointer<QObject>& wait)
{
    if (auto* dialog = qobject_cast<PopupDialog*>(wait.data()))
        dialog->remove();
    wait.clear();
}
#else
QString alerts(const QString& key) { return key; }
QString buttons(const QString& key) { return key; }

void showBilgi(QQuickItem*, const QString& message, Answer)
{
    qInfo("bilgi: %s", qPrintable(message));
}

void showEvetHayir(QQuickItem*, const QString& message, Answer)
{
    qInfo("evethayir: %s", qPrintable(message));
}

void showTamam(QQuickItem*, const QString& message) { qInfo("tamam: %s", qPrintable(message)); }

QObject* showWait(QQuickItem*, const QString&) { return nullptr; }
void removeWait(QPointer<QObject>& wait)
{
    delete wait.data();
    wait.clear();
}

#endif

void openChooser(QQuickItem* page, const QList<langObje*>& langs, std::function<bool(bool, langObje*)> onClose)
{
    if (!dilsec::choose(page, langs, std::nullopt, std::move(onClose)))
        missing("dilsec");
}

#if __has_include("main/services/Login.h")
namespace {
// One new client for one command; ok or fail runs once, never after ctx is gone.
void send(QObject* ctx, const std::function<void(Login&)>& call, Body ok, Done fail)
{
    auto* login = new Login(ctx);
    call(*login);
    QObject::connect(login, &Login::success, ctx, [login, ok] {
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
#else
void giris2(QObject* ctx, const QString&, const QString&, Body, Done fail)
{
    missing("Login");
    later(ctx, std::move(fail));
}

void registerUser(QObject* ctx, const QString&, const QString&, int, int, Body, Done fail)
{
    missing("Login");
    later(ctx, std::move(fail));
}

void forget(QObject* ctx, const QString&, Body, Done fail)
{
    missing("Login");
    later(ctx, std::move(fail));
}

void checkSocial(QObject* ctx, const UserObj&, Body, Done fail)
{
    missing("Login");
    later(ctx, std::move(fail));
}

#endif

void checkReachable(QObject* ctx, std::function<void(bool)> result)
{
    missing("baglantikontrol");
    later(ctx, [result] { result(false); });
}

#if __has_include("vuk/FacebookHelper.h") && __has_include("vuk/googleHelper.h")
QObject* makeFacebook(QObject* parent) { return new FacebookHelper(parent); }

void facebookLogin(QObject* facebook, std::function<void(const UserObj&)> ok, Done fail)
{
    auto* fb = qobject_cast<FacebookHelper*>(facebook);
    if (!fb) {
        missing("FacebookHelper");
        later(facebook, std::move(fail));
        return;
    }
    // One helper serves every sign-in of its page: each attempt listens once.
    auto done = std::make_shared<QList<QMetaObject::Connection>>();
    auto drop = [done] {
        for (const auto& c : *done)
            QObject::disconnect(c);
    };
    *done << QObject::connect(fb, &FacebookHelper::success, fb, [fb, ok, drop] {
        drop();
        if (const auto user = fb->getUser())
            ok(*user);
    });
    *done << QObject::connect(fb, &FacebookHelper::error, fb, [fail, drop] {
        drop();
        if (fail)
            fail();
    });
    fb->toLogin();
}

void googleSignIn(QObject* ctx, std::function<void(const UserObj&)> ok, Done fail)
{
    auto* google = new googleHelper(ctx);
    QObject::connect(google, &googleHelper::success, ctx, [google, ok] {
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
#else
QObject* makeFacebook(QObject*) { return nullptr; }

void facebookLogin(QObject* facebook, std::function<void(const UserObj&)>, Done fail)
{
    missing("FacebookHelper");
    later(facebook, std::move(fail));
}

void googleSignIn(QObject* ctx, std::function<void(const UserObj&)>, Done fail)
{
    missing("googleHelper");
    later(ctx, std::move(fail));
}

void logAppEvent(QObject*, const QString& name, const QVariant&, const QVariantMap&)
{
    qInfo("app event: %s", qPrintable(name));
}

#endif

#if __has_include("main/sound/Sescal.h")
void playClick(QObject* ctx, Done ended)
{
    auto* sound = new Sescal(QStringLiteral("sesler/click.mp3"), ctx);
    if (!ended)
        return;
    // Sescal reports once, either way, and then goes.
    QObject::connect(sound, &Sescal::tamamlandi, ctx, ended);
    QObject::connect(sound, &Sescal::error, ctx, [ended](const QString&) { ended(); });
}
#else
void playClick(QObject* ctx, Done ended) { later(ctx, std::move(ended)); }
#endif

} // namespace MembershipLinks
