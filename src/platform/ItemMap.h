#pragma once

#include <QString>

class QQuickItem;
class QQuickWindow;

// For the walkthrough script: with DORV_ITEM_MAP=FILE set, every watched
// window writes where its named items are to FILE whenever its scene has
// changed (at most ten times a second), so the script taps a control by its
// objectName instead of a fixed position. Read only: nothing in the scene is
// changed. Without the variable nothing is watched or written.
//
// One line per item that can be seen, in drawing order (topmost last):
//   PATH <TAB> X Y W H <TAB> enabled|disabled
// PATH is the objectNames of the item's named ancestors and its own, joined
// by "/"; X Y W H the part of the item inside its clipping ancestors and the
// window, in window pixels.
namespace ItemMap {

bool enabled();
// Starts writing the window's map (once per window); does nothing unless enabled().
void watch(QQuickWindow* window);
// The lines for the scene under root (the window's content item).
QString describe(QQuickItem* root);

} // namespace ItemMap
