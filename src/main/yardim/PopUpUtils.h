#pragma once

#include <QList>
#include <QObject>

#include <functional>

// The open popups and their removal.
//
// Registry: a dialog registers its popup when it opens and unregisters it
// when it closes by itself (a destroyed popup drops out on its own):
//
//     PopUpUtils::registerPopup(popupObject, activeScreen, [this] { removeQuietly(); });
//     ...
//     PopUpUtils::unregisterPopup(popupObject);
//
// - root: what the popup is shown over (the screen or the window); nullptr
//   means the application. getAllPopups(root) finds the popups registered
//   with root or with anything below it (object parents, item parents, the
//   window of an item).
// - remove: takes the popup away without closing it: no close event and none
//   of the dialog's own closing steps. Without one the popup's signals are
//   blocked and it is deleted later.
// - A popup "carries an id" when its "popupId" property is a non-empty text;
//   closeAllPopups leaves those open.
// - Visible: the popup's "visible" property (a popup without one counts as visible).
// Order is bottom to top, i.e. the order of registration.
class PopUpUtils
{
public:
    using Remover = std::function<void()>;

    static void registerPopup(QObject* popup, QObject* root = nullptr, Remover remove = {});
    static void unregisterPopup(QObject* popup);

    // The open popups over root (every one when root is nullptr), bottom to top.
    static QList<QObject*> getAllPopups(QObject* root = nullptr, bool visibleOnly = false);
    // Removes each popup over root that carries no id; returns every popup found.
    QList<QObject*> closeAllPopups(QObject* root = nullptr);
    // Takes one popup away (see Remover) and forgets it.
    static void removePopup(QObject* popup);
};
