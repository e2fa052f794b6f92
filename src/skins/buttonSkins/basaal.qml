import QtQuick
import Dorv

// A plain white panel with a thin line round it.
ContainerSkin {
    id: skin
    implicitWidth: 240
    implicitHeight: 120
    state: skinState

    SkinTheme { id: theme }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: theme.radius
        color: theme.paper
        border { color: theme.line; width: 1 }
    }

    states: [
        State { name: "normal" },
        State { name: "disabled" }
    ]
}
