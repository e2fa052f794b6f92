import QtQuick
import Dorv

// A round button: gradient ellipse and icon, cached. Pressed it goes
// near-black; under a pointer the ellipse comes to full opacity.
ButtonSkin {
    id: skin
    implicitWidth: 64
    implicitHeight: 64
    state: skinState
    layer.enabled: true
    layer.smooth: true

    SkinTheme { id: theme }

    SkinEllipse {
        id: ellipse
        objectName: "ellipse"
        anchors.fill: parent
        topColor: theme.primaryLight
        bottomColor: theme.primaryDark
        opacity: 0.85
    }
    Image {
        objectName: "icon"
        anchors { fill: parent; margins: parent.width * 0.22 }
        source: skin.iconSource
        sourceSize: Qt.size(96, 96)
    }

    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { target: ellipse; opacity: 1 } },
        State { name: "down"; PropertyChanges { target: ellipse; topColor: "#1F1F1F"; bottomColor: "#1F1F1F" } },
        State { name: "disabled" }
    ]
}
