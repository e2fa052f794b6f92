#include "OnboardingLinks.h"

#include "platform/AlertPresenter.h"
#include "platform/DeviceInfo.h"
#include "platform/Timers.h"

#include <QQuickWindow>

namespace OnboardingLinks {

namespace {
QString primarySubtag(const QString& tag) { return tag.section(QLatin1Char('-'), 0, 0); }

// Until the web client lands: the request fails, later, like a dropped connection.
QObject* failLater(QObject* ctx, Reply done)
{
    auto* request = new QObject(ctx);
    Timers::singleShot(0, request, [request, done] {
        request->deleteLater();
        done(false, QString());
    });
    return request;
}
} // namespace

QString deviceLang()
{
    const QStringList langs = DeviceInfo::instance()->preferredLanguages();
    return langs.isEmpty() ? QString() : primarySubtag(langs.first());
}

QString systemLanguageCode() { return DeviceInfo::instance()->systemLanguageCode(); }

QString alerts(const QString& key) { return key; }
QString buttons(const QString& key) { return key; }

QQuickItem* activeView(QQuickItem* item)
{
    if (!item || !item->window())
        return item;
    QQuickItem* root = item->window()->contentItem();
    if (QObject* nav = root->findChild<QObject*>(QStringLiteral("navigator")))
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
void removeAllPopup(QQuickItem*) {}
void closeAllPopups(QQuickItem*) {}

QObject* getuserlevels(QObject* ctx, int, int, Reply done) { return failLater(ctx, std::move(done)); }
QObject* updateUserClass(QObject* ctx, const UserObj&, Reply done) { return failLater(ctx, std::move(done)); }
QObject* addNewDemo(QObject* ctx, const UserObj&, int, Reply done) { return failLater(ctx, std::move(done)); }

bool connected() { return true; }

QObject* makeFacebook(QObject*) { return nullptr; }
void logAppEvent(QObject*, const QString&, const QVariant&, const QVariantMap&) {}

} // namespace OnboardingLinks
