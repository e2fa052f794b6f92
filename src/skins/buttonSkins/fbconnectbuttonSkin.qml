import QtQuick
import Dorv

// The social sign-in button: rectangle, icon and label, lifted by a
// shadow that goes while it is pressed.
ButtonSkin {
    id: skin
    implicitWidth: 200
    implicitHeight: 56
    state: skinState

    SkinTheme { id: theme }

    SkinShadow {
        id: shadow
        objectName: "shadow"
        anchors.fill: background
        radius: background.radius
        offset: theme.shadowOffset
    }
    Rectangle {
        id: background
        objectName: "background"
        anchors { fill: parent; bottomMargin: theme.shadowOffset }
        radius: theme.radius
        color: theme.social
    }
    Row {
        anchors.centerIn: background
        spacing: 8
        Image {
            id: icon
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            source: skin.iconSource
            visible: source.toString() !== ""
            width: 24; height: 24
            sourceSize: Qt.size(48, 48)
        }
        SkinLabel {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            text: skin.text
            width: Math.min(implicitWidth, background.width - 24 - (icon.visible ? 32 : 0))
        }
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: shadow; opacity: 0 } },
        State { name: "disabled" }
    ]
    transitions: Transition { NumberAnimation { property: "opacity"; duration: theme.fade } }
}
