import QtQuick
import QtQuick.Templates as T
import Dorv

// A button drawn wholly by the skin it names; the skin shows `text` and
// `icon.source` and follows the button's state.
T.Button {
    id: button
    // Chosen by the layout; the control names no skin itself.
    property string skin

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    padding: 0
    contentItem: Item {}
    background: SkinLoader {
        skin: button.skin
        control: button
    }
}
