import QtQuick
import Dorv

// The speaker: greyed while pressed and while disabled.
ButtonSkin {
    id: skin
    implicitWidth: 56
    implicitHeight: 56
    state: skinState

    SkinTheme { id: theme }

    Image {
        id: icon
        objectName: "icon"
        anchors.fill: parent
        // Only the states below name a picture; the others show none.
        source: ""
        sourceSize: Qt.size(112, 112)
    }

    states: [
        State { name: "up"; PropertyChanges { target: icon; source: theme.picture("speaker") } },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: icon; source: theme.picture("speaker_grey") } },
        State { name: "disabled"; PropertyChanges { target: icon; source: theme.picture("speaker_grey") } }
    ]
}
