import QtQuick
import Dorv

// The back arrow alone, white, for dark headers; over and pressed it takes
// the variants of the back button.
ButtonSkin {
    id: skin
    implicitWidth: 48
    implicitHeight: 48
    state: skinState

    SkinTheme { id: theme }

    Image {
        id: icon
        objectName: "icon"
        anchors { fill: parent; margins: 6 }
        // Only the states below name a picture; the others show none.
        source: ""
        sourceSize: Qt.size(96, 96)
    }

    states: [
        State { name: "up"; PropertyChanges { target: icon; source: theme.picture("back_white") } },
        State { name: "over"; PropertyChanges { target: icon; source: theme.picture("back_over") } },
        State { name: "down"; PropertyChanges { target: icon; source: theme.picture("back_down") } },
        State { name: "disabled" }
    ]
}
