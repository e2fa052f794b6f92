import QtQuick
import Dorv

// A step button: an ellipse and a second picture in one group, the label
// below; cached. At rest the icon joins the group right above the ellipse;
// disabled, the second picture shows the lock.
ButtonSkin {
    id: skin
    implicitWidth: 80
    implicitHeight: 100
    state: skinState
    layer.enabled: true
    layer.smooth: true

    SkinTheme { id: theme }

    Item {
        id: group
        objectName: "group"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, parent.height - 26); height: width

        SkinEllipse {
            id: ellipse
            objectName: "ellipse"
            anchors.fill: parent
            topColor: theme.paper
            bottomColor: theme.mist
            strokeColor: theme.line
            strokeWidth: 1.5
        }
        Image {
            id: icon
            objectName: "icon"
            anchors { fill: parent; margins: parent.width * 0.2 }
            source: skin.iconSource
            sourceSize: Qt.size(128, 128)
            visible: false
        }
        Image {
            id: secondPicture
            objectName: "secondPicture"
            anchors { fill: parent; margins: parent.width * 0.24 }
            sourceSize: Qt.size(96, 96)
        }
    }
    SkinLabel {
        objectName: "label"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        height: 24
        font.pixelSize: 13
        color: theme.ink
        text: skin.text
    }

    states: [
        State { name: "up"; PropertyChanges { target: icon; visible: true } },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled"; PropertyChanges { target: secondPicture; source: theme.picture("lock") } }
    ]
}
