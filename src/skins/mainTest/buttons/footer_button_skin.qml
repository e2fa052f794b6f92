import QtQuick
import Dorv

// The button's icon and nothing else.
ButtonSkin {
    id: skin
    implicitWidth: 56
    implicitHeight: 56
    state: skinState

    Image {
        objectName: "icon"
        anchors.fill: parent
        source: skin.iconSource
        sourceSize: Qt.size(112, 112)
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]
}
