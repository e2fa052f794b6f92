#include "PopUpUtils.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace {

struct Entry
{
    QPointer<QObject> popup;
    QPointer<QObject> root;
    bool anyRoot = false; // registered with no root
    PopUpUtils::Remover remove;
};

QList<Entry>& registry()
{
    static QList<Entry> r;
    return r;
}

void prune()
{
    registry().removeIf([](const Entry& e) { return e.popup.isNull(); });
}

// True when o is root or lies below it.
bool isBelow(QObject* o, QObject* root)
{
    for (QObject* p = o; p; p = p->parent())
        if (p == root)
            return true;
    if (auto* item = qobject_cast<QQuickItem*>(o)) {
        for (QQuickItem* p = item; p; p = p->parentItem())
            if (p == root)
                return true;
        if (item->window() == root)
            return true;
    }
    return false;
}

bool matches(const Entry& e, QObject* root)
{
    if (!root)
        return true;
    if (e.anyRoot || e.root.isNull())
        return false;
    return isBelow(e.root, root);
}

bool isVisible(QObject* popup)
{
    const QVariant v = popup->property("visible");
    return !v.isValid() || v.toBool();
}

bool carriesId(QObject* popup) { return !popup->property("popupId").toString().isEmpty(); }

} // namespace

void PopUpUtils::registerPopup(QObject* popup, QObject* root, Remover remove)
{
    if (!popup)
        return;
    unregisterPopup(popup);
    registry().append(Entry{popup, root, root == nullptr, std::move(remove)});
}

void PopUpUtils::unregisterPopup(QObject* popup)
{
    registry().removeIf([popup](const Entry& e) { return e.popup == popup || e.popup.isNull(); });
}

QList<QObject*> PopUpUtils::getAllPopups(QObject* root, bool visibleOnly)
{
    prune();
    QList<QObject*> out;
    for (const Entry& e : registry())
        if (matches(e, root) && (!visibleOnly || isVisible(e.popup)))
            out << e.popup.data();
    return out;
}

QList<QObject*> PopUpUtils::closeAllPopups(QObject* root)
{
    const QList<QObject*> found = getAllPopups(root);
    QList<QPointer<QObject>> guarded;
    for (QObject* p : found)
        guarded << p;
    for (const QPointer<QObject>& p : guarded)
        if (p && !carriesId(p))
            removePopup(p);
    return found;
}

void PopUpUtils::removePopup(QObject* popup)
{
    prune();
    Remover remove;
    QPointer<QObject> guard = popup;
    for (const Entry& e : registry())
        if (e.popup == popup) {
            remove = e.remove;
            break;
        }
    unregisterPopup(popup);
    if (!guard)
        return;
    if (remove) {
        remove();
        return;
    }
    guard->blockSignals(true);
    guard->deleteLater();
}
