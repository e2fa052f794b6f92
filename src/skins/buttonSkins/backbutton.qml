import QtQuick
import Dorv

// The back button: a round light plate bearing the back arrow, with its
// over and pressed variants.
ButtonSkin {
    id: skin
    implicitWidth: 48
    implicitHeight: 48
    state: skinState

    SkinTheme { id: theme }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: theme.paper
        border { color: theme.line; width: 1 }
    }
    Image {
        id: icon
        objectName: "icon"
        anchors { fill: parent; margins: 6 }
        // Only the states below name a picture; the others show none.
        source: ""
        sourceSize: Qt.size(96, 96)
    }

    states: [
        State { name: "up"; PropertyChanges { target: icon; source: theme.picture("back") } },
        State { name: "over"; PropertyChanges { target: icon; source: theme.picture("back_over") } },
        State { name: "down"; PropertyChanges { target: icon; source: theme.picture("back_down") } },
        State { name: "disabled" }
    ]
}
