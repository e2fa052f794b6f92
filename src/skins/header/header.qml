import QtQuick
import Dorv

// The blue header band; labels inside it default to white text.
ContainerSkin {
    id: skin
    implicitWidth: 405
    implicitHeight: 56
    state: skinState

    readonly property color textColor: theme.headerText

    SkinTheme { id: theme }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: theme.primary
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 3
            color: theme.primaryDark
        }
    }

    onControlChanged: if (control && control.palette) control.palette.windowText = textColor

    states: [
        State { name: "normal" },
        State { name: "disabled" }
    ]
}
