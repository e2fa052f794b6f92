import QtQuick
import Dorv

// An answer button: the fixed answer-button picture with icon and label.
ButtonSkin {
    id: skin
    implicitWidth: 240
    implicitHeight: 60
    state: skinState

    SkinTheme { id: theme }

    Image {
        objectName: "background"
        anchors.fill: parent
        source: theme.picture("answerbutton_bg")
        sourceSize: Qt.size(width, height)
    }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: -2 }
        spacing: 8
        Image {
            id: icon
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            source: skin.iconSource
            visible: source.toString() !== ""
            width: 28; height: 28
            sourceSize: Qt.size(56, 56)
        }
        SkinLabel {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            text: skin.text
            color: theme.ink
            width: Math.min(implicitWidth, skin.width - 28 - (icon.visible ? 36 : 0))
        }
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]
}
