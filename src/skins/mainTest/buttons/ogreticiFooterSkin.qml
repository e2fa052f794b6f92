import QtQuick
import Dorv

// The tutor's footer button: gradient ellipse, icon, a gloss picture over
// them and the label below; cached. White at rest, orange-red while pressed.
ButtonSkin {
    id: skin
    implicitWidth: 72
    implicitHeight: 92
    state: skinState
    layer.enabled: true
    layer.smooth: true

    SkinTheme { id: theme }

    SkinEllipse {
        id: ellipse
        objectName: "ellipse"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, parent.height - 24); height: width
        topColor: theme.accentLight
        bottomColor: theme.accent
        strokeColor: theme.line
        strokeWidth: 1.5
    }
    Image {
        id: icon
        objectName: "icon"
        anchors { fill: ellipse; margins: ellipse.width * 0.22 }
        source: skin.iconSource
        sourceSize: Qt.size(96, 96)
    }
    Image {
        objectName: "secondPicture"
        anchors.fill: ellipse
        source: theme.picture("gloss")
        sourceSize: Qt.size(128, 128)
    }
    SkinLabel {
        objectName: "label"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        height: 22
        font.pixelSize: 13
        color: theme.ink
        text: skin.text
    }

    states: [
        State { name: "up"; PropertyChanges { target: ellipse; topColor: "#FFFFFF"; bottomColor: "#FFFFFF" } },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: ellipse; topColor: "#FF5533"; bottomColor: "#FF5533" } },
        State { name: "disabled"; PropertyChanges { target: icon; opacity: 0.5 } }
    ]
}
