import QtQuick
import Dorv

// The "false" answer: its picture and the label; pressed, the pressed variant.
ButtonSkin {
    id: skin
    implicitWidth: 120
    implicitHeight: 96
    state: skinState

    SkinTheme { id: theme }

    Image {
        id: icon
        objectName: "icon"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, parent.height - 26); height: width
        source: theme.picture("false")
        sourceSize: Qt.size(128, 128)
    }
    SkinLabel {
        objectName: "label"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        height: 24
        color: theme.ink
        text: skin.text
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: icon; source: theme.picture("false_down") } },
        State { name: "disabled" }
    ]
}
