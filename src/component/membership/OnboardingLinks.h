#pragma once

#include "vuk/UserObj.h"
#include "vuk/ViewData.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

// What the membership screen, the language pages and the chooser need from the
// rest of the app, in one place: dialogs, bundle texts, the popup helpers, the
// web client, the device's languages and network, the app events.
namespace OnboardingLinks {

using Reply = std::function<void(bool ok, const QString& body)>;

// Primary subtag of the device's first preferred language ("tr", "en").
QString deviceLang();
// The system language code as the device reports it, whole ("tr", "zh-CN").
QString systemLanguageCode();

QString alerts(const QString& key);
QString buttons(const QString& key);

// Dialogs over the navigator's active screen.
QObject* showWait(const QString& message);
void showTamam(const QString& message);
void showBilgi(const QString& message);
// Every open popup, whatever its id (no close events).
void removeAllPopup();
// The open popups over root that carry no id.
void closeAllPopups(QQuickItem* root);

// The navigator: push a screen with the navigation object, or go back to the
// first screen (after the current event, since that drops the calling screen).
void pushScreen(const QString& name, ViewData* data);
void backToFirst();
QUrl screenUrl(const QString& name);

// Web service commands on a new client owned by ctx; done runs once, later,
// and never after ctx is gone. The returned client may be deleted to drop the reply.
QObject* getuserlevels(QObject* ctx, int userId, int langId, Reply done);
QObject* updateUserClass(QObject* ctx, const UserObj& user, Reply done);
QObject* addNewDemo(QObject* ctx, const UserObj& user, int langId, Reply done);

// Any connection, or Wi-Fi.
bool connected();

// Facebook: the SDK component made with a screen, and its app events.
QObject* makeFacebook(QObject* parent);
void logAppEvent(QObject* facebook, const QString& name, const QVariant& value = {},
                 const QVariantMap& params = {});

} // namespace OnboardingLinks
