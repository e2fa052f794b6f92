#include "OnboardingLinks.h"

#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "Alerts/tamam.h"
#include "dorv.h"
#include "main/services/Login.h"
#include "main/yardim/PopUpUtils.h"
#include "main/yardim/general.h"
#include "platform/ResourceManager.h"
#include "platform/DeviceInfo.h"
#include "platform/NetworkState.h"
#include "vuk/FacebookHelper.h"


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

QString alerts(const QString& key) { return ResourceManager::instance()->getString(QStringLiteral("alerts"), key); }
QString buttons(const QString& key) { return ResourceManager::instance()->getString(QStringLiteral("buttons"), key); }

QObject* showWait(const QString& message)
{
    return PopupDialog::open<bekleyin>(message);
}

void showTamam(const QString& message) { PopupDialog::open<tamam>(message); }
void showBilgi(const QString& message) { PopupDialog::open<bilgi>(message); }
void removeAllPopup() { general().removeAllPopup(); }
void closeAllPopups(QQuickItem* root) { PopUpUtils().closeAllPopups(root); }

void pushScreen(const QString& name, ViewData* data)
{
    if (dorv* app = dorv::instance())
        app->push(dorv::screenUrl(name), data);
}

void backToFirst()
{
    if (dorv* app = dorv::instance())
        QMetaObject::invokeMethod(app, &dorv::backToFirst, Qt::QueuedConnection);
}

QUrl screenUrl(const QString& name) { return dorv::screenUrl(name); }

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
