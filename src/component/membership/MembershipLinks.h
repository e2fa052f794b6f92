#pragma once

#include "vuk/UserObj.h"
#include "vuk/langObje.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>

#include <functional>

// Everything the sign-in pages need from the rest of the app, in one place:
// the membership screen, the web client, the dialogs and bundles, the
// identity providers and the click sound. The pages hold the flow; this file
// only forwards to the owners of those parts.
namespace MembershipLinks {

using Done = std::function<void()>;
using Body = std::function<void(const QByteArray& body)>;
using Answer = std::function<void(bool commit)>;

// Membership screen (the page's mainPage).
UserObj user(QQuickItem* mainPage);
void setUser(QQuickItem* mainPage, const UserObj& user);
// pageName: "loginMain", "SignInManuel", "forget", "CreateUserForm", "SelectMainLang".
void goTo(QQuickItem* mainPage, const QString& pageName);
void goToNextPage(QQuickItem* mainPage);
// Back to the navigator's first screen, which routes again.
void returnToStart(QQuickItem* mainPage);

// Bundle texts.
QString alerts(const QString& key);
QString buttons(const QString& key);

// Dialogs over the navigator's active screen. onClose gets the commit flag.
void showBilgi(QQuickItem* page, const QString& message, Answer onClose = {});
void showEvetHayir(QQuickItem* page, const QString& message, Answer onClose);
void showTamam(QQuickItem* page, const QString& message);
QObject* showWait(QQuickItem* page, const QString& message);
void removeWait(QPointer<QObject>& wait);
// The learning-language chooser over the given rows (owned by the caller),
// without an account. onClose gets the chosen row (valid during the call) and
// answers whether the choice led on (otherwise the page comes back).
void openChooser(QQuickItem* page, const QList<langObje*>& langs,
                 std::function<bool(bool commit, langObje* chosen)> onClose);

// Web service commands: one new client per call, owned by ctx.
void giris2(QObject* ctx, const QString& email, const QString& password, Body ok, Done fail);
void registerUser(QObject* ctx, const QString& email, const QString& password, int dil, int mainlang,
                  Body ok, Done fail);
void forget(QObject* ctx, const QString& email, Body ok, Done fail);
void checkSocial(QObject* ctx, const UserObj& user, Body ok, Done fail);
// Reachability: true when the check page answered.
void checkReachable(QObject* ctx, std::function<void(bool online)> result);

// Identity providers.
QObject* makeFacebook(QObject* parent);
void facebookLogin(QObject* facebook, std::function<void(const UserObj&)> ok, Done fail);
void googleSignIn(QObject* ctx, std::function<void(const UserObj&)> ok, Done fail);
void logAppEvent(QObject* facebook, const QString& name, const QVariant& value = {},
                 const QVariantMap& params = {});

// Plays "sesler/click.mp3"; ended runs once when it ends or fails to play
// (may be empty: do not wait).
void playClick(QObject* ctx, Done ended);

} // namespace MembershipLinks
