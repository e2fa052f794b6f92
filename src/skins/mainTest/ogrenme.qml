import QtQuick
import Dorv

// The learning panel: a white card with a blue rule along its top.
ContainerSkin {
    id: skin
    implicitWidth: 280
    implicitHeight: 200
    state: skinState

    SkinTheme { id: theme }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: theme.radius
        color: theme.paper
        border { color: theme.line; width: 1 }
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
            height: 6
            radius: 3
            color: theme.primaryLight
        }
    }

    states: [
        State { name: "normal" },
        State { name: "disabled" }
    ]
}
