import QtQuick
import QtQuick.Templates as T
import Dorv

// An image control drawn by an image skin (by default "myimageSkin").
T.Control {
    id: image
    property url source
    property string skin: "myimageSkin"

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    background: SkinLoader {
        skin: image.skin
        control: image
    }
}
