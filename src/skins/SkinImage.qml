import QtQuick
import QtQuick.Templates as T
import Dorv

// An image control drawn by the image skin it names.
T.Control {
    id: image
    property url source
    // Chosen by the layout; the control names no skin itself.
    property string skin

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    background: SkinLoader {
        skin: image.skin
        control: image
    }
}
