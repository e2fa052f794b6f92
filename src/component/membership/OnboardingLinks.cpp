#include "OnboardingLinks.h"

#include "main/services/Login.h"
#include "main/yardim/PopUpUtils.h"
#include "main/yardim/general.h"
#include "platform/AlertPresenter.h"
#include "platform/DeviceInfo.h"
#include "platform/NetworkState.h"
#include "vuk/FacebookHelper.h"

#include <QQuickWindow>

namespace OnboardingLinks {

namespace {
// One reply per client; the client goes with it.
QObject* wire(Login* login, Reply done)
{
    QObject::connect(login, &Login::success, login, [login, done] {
        const QString body = login->getData();
        login->deleteLater();
        done(true, body);
    });
    QObject::connect(login, &Login::error, login, [login, done] {
        login->deleteLater();
        done(false, QString());
    });
    return login;
}
} // namespace

QString deviceLang() { return general().getDeviceLang(); }

QString systemLanguageCode() { return DeviceInfo::instance()->systemLanguageCode(); }

QString alerts(const QString& key) { return general::text(QStringLiteral("alerts"), key); }
QString buttons(const QString& key) { return general::text(QStringLiteral("buttons"), key); }

QQuickItem* activeView(QQuickItem* item)
{
    if (!item || !item->window())
        return item;
    QQuickItem* root = item->window()->contentItem();
    if (QObject* nav = item->window()->findChild<QObject*>(QStringLiteral("navigator")))
        if (auto* current = nav->property("currentItem").value<QQuickItem*>())
            return current;
    QQuickItem* screen = item;
    while (screen->parentItem() && screen->parentItem() != root)
        screen = screen->parentItem();
    return screen;
}

QObject* showWait(QQuickItem*, const QString&) { return nullptr; }
void showTamam(QQuickItem*, const QString& message) { AlertPresenter::instance()->showInfo(message); }
void showBilgi(QQuickItem*, const QString& message) { AlertPresenter::instance()->showInfo(message); }
void removeAllPopup(QQuickItem*) { general().removeAllPopup(); }
void closeAllPopups(QQuickItem* root) { PopUpUtils().closeAllPopups(root); }

QObject* getuserlevels(QObject* ctx, int userId, int langId, Reply done)
{
    auto* login = new Login(ctx);
    login->getuserlevels(userId, langId);
    return wire(login, std::move(done));
}

QObject* updateUserClass(QObject* ctx, const UserObj& user, Reply done)
{
    auto* login = new Login(ctx);
    login->updateUserClass(user);
    return wire(login, std::move(done));
}

QObject* addNewDemo(QObject* ctx, const UserObj& user, int langId, Reply done)
{
    auto* login = new Login(ctx);
    login->addNewDemo(user, langId);
    return wire(login, std::move(done));
}

bool connected()
{
    const NetworkState* net = NetworkState::instance();
    return net->connected() || net->wifi();
}

QObject* makeFacebook(QObject* parent) { return new FacebookHelper(parent); }

void logAppEvent(QObject* facebook, const QString& name, const QVariant& value, const QVariantMap& params)
{
    if (auto* fb = qobject_cast<FacebookHelper*>(facebook))
        fb->logEvent(name, value, params);
}

} // namespace OnboardingLinks
