import QtQuick
import QtQuick.Templates as T
import Dorv

// A container drawn by the container skin it names; its children lie over
// the skin's background shape.
T.Pane {
    id: pane
    // Chosen by the layout; the control names no skin itself.
    property string skin

    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)
    padding: 12
    background: SkinLoader {
        skin: pane.skin
        control: pane
    }
}
