import QtQuick
import QtQuick.Templates as T
import Dorv

// The application's button: drawn wholly by the skin the layout names, which
// shows `text` and `icon.source` and follows the button's state. At least
// 48 px high; announced as a button with its text (or `Accessible.name` for a
// picture-only button); Enter and Return press it like Space.
T.Button {
    id: button
    // Chosen by the layout; the control names no skin itself.
    property string skin

    implicitWidth: Math.max(48, implicitBackgroundWidth)
    implicitHeight: Math.max(48, implicitBackgroundHeight)
    padding: 0
    // The size the skins draw the label at (SkinLabel).
    font.pixelSize: 17
    focusPolicy: Qt.StrongFocus
    contentItem: Item {}
    background: SkinLoader {
        skin: button.skin
        control: button
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
}
