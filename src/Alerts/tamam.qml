import QtQuick
import Dorv

// OK alert over the hidden screen: no box, the picture, message and button stand alone.
MessagePopup {
    id: popup
    objectName: "tamam"
    widthFraction: 0.7
    heightFraction: 0.4
    backgroundAlpha: 0
    buttonRowName: ""
    picture: Item {
        objectName: "alertType"
        implicitWidth: 72
        implicitHeight: 72
        Accessible.role: Accessible.Graphic
        Accessible.name: ResourceManager.getString("buttons", "A11Y_INFO_PICTURE")
        Image { anchors.fill: parent; source: "images/info.svg"; sourceSize: Qt.size(72, 72) }
        Image {
            source: "images/true.svg"
            sourceSize: Qt.size(30, 30)
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    SkinButton {
        skin: "standartButton"
        objectName: "yes"
        text: popup.dialog._ok
        width: popup.availableWidth * 0.5
        focus: true
        onClicked: popup.dialog.yesPressed()
    }
}
