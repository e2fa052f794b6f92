import QtQuick
import Dorv

// One rounded plate bearing the close picture; no label, no state changes.
ButtonSkin {
    id: skin
    implicitWidth: 44
    implicitHeight: 44
    state: skinState

    SkinTheme { id: theme }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: width / 2
        color: theme.mist
        Image {
            objectName: "picture"
            anchors { fill: parent; margins: 8 }
            source: theme.picture("close")
            sourceSize: Qt.size(64, 64)
        }
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]
}
