import QtQuick
import Dorv

// The footer band of the exercise screens.
ContainerSkin {
    id: skin
    implicitWidth: 405
    implicitHeight: 96
    state: skinState

    SkinTheme { id: theme }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: theme.mist
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: theme.line
        }
    }

    states: [
        State { name: "normal" },
        State { name: "disabled" }
    ]
}
