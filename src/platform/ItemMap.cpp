/*
 * Walks a window's item tree and writes a text map of the named items that can be seen. watch()
 * ties a timer to the window's frames; when it fires, write() has describe() build the text and
 * replaces the file in one go. The walk reads live items, so it belongs on the GUI thread.
 */
#include "ItemMap.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kWriteDelayMs = 100;

void visit(QQuickItem* item, const QString& path, QRectF clip, qreal opacity, QString& out)
{
    if (!item->isVisible())
        return;
    // Opacity multiplies down the tree, so an item at 0 hides its whole subtree.
    opacity *= item->opacity();
    if (opacity <= 0)
        return;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF seen = rect.intersected(clip);
    const QString name = item->objectName();
    // An unnamed item passes its parent's path on unchanged: under page, a button named ok becomes
    // page/ok however many unnamed items lie between.
    const QString here = name.isEmpty() ? path : path.isEmpty() ? name : path + u'/' + name;
    // Children are still visited when this item has no visible part, since they may lie outside
    // it.
    if (!name.isEmpty() && seen.width() >= 1 && seen.height() >= 1) {
        const QRect r = seen.toAlignedRect();
        out += QStringLiteral("%1\t%2 %3 %4 %5\t%6\n")
                   .arg(here)
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height())
                   .arg(item->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    // seen already lies within the outer clip, so nested clips can only get narrower.
    if (item->clip())
        clip = seen;
    // Drawing order: by z, then in the order the children were added.
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children)
        visit(child, here, clip, opacity, out);
}

void write(QQuickWindow* window, const QString& file)
{
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(ItemMap::describe(window->contentItem()).toUtf8());
    f.commit(); // whole maps only: the script never reads half a file
}

QList<QPointer<QQuickWindow>>& watched()
{
    // A destroyed window leaves a null entry here, so a new one at the same address is still
    // taken.
    static QList<QPointer<QQuickWindow>> windows;
    return windows;
}

} // namespace

bool ItemMap::enabled() { return qEnvironmentVariableIsSet("DORV_ITEM_MAP"); }

QString ItemMap::describe(QQuickItem* root)
{
    QString out;
    if (!root)
        return out;
    const QQuickWindow* window = root->window();
    const QRectF bounds = window ? QRectF(0, 0, window->width(), window->height())
                                 : root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
    visit(root, QString(), bounds, 1.0, out);
    return out;
}

void ItemMap::watch(QQuickWindow* window)
{
    if (!window || !enabled() || watched().contains(window))
        return;
    watched().append(window);
    const QString file = qEnvironmentVariable("DORV_ITEM_MAP");
    auto* timer = new QTimer(window);
    timer->setSingleShot(true);
    timer->setInterval(kWriteDelayMs);
    QObject::connect(timer, &QTimer::timeout, window, [window, file] { write(window, file); });
    // A frame means the scene may have changed; the map follows shortly after
    // the last frame of a change, once animations have settled.
    QObject::connect(window, &QQuickWindow::afterAnimating, timer, [timer] {
        // A running timer is not restarted, so an endless animation still gets a map about every
        // 100 ms.
        if (!timer->isActive())
            timer->start();
    });
    window->update();
}
