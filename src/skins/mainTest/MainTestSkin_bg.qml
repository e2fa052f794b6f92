import QtQuick
import Dorv

// An elliptic plate behind a test's content, drawn once and cached.
ContainerSkin {
    id: skin
    implicitWidth: 280
    implicitHeight: 200
    state: skinState
    layer.enabled: true
    layer.smooth: true

    SkinTheme { id: theme }

    SkinEllipse {
        objectName: "background"
        anchors.fill: parent
        topColor: theme.paper
        bottomColor: theme.mist
        strokeColor: theme.line
        strokeWidth: 2
    }

    states: [
        State { name: "normal" },
        State { name: "disabled" }
    ]
}
