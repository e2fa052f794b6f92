import QtQuick
import Dorv

// The quick-tour button: a light outlined rectangle with icon and label,
// the same in every state.
ButtonSkin {
    id: skin
    implicitWidth: 200
    implicitHeight: 52
    state: skinState

    SkinTheme { id: theme }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: theme.radius
        color: theme.paper
        border { color: theme.primary; width: 2 }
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
            color: theme.primaryDark
            width: Math.min(implicitWidth, background.width - 24 - (icon.visible ? 32 : 0))
        }
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]
}
