#include "MembershipLinks.h"

#include "views/uyelik.h"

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

void openChooser(QQuickItem*, const QList<langObje*>&, std::function<void(bool, langObje*)>)
{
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
