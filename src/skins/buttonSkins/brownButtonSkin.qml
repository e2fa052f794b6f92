import QtQuick
import Dorv

// The brown button: solid rounded rectangle, icon and label with a shadow.
// Disabled, the fill fades to 0.4; pressed, the shadow goes.
ButtonSkin {
    id: skin
    implicitWidth: 200
    implicitHeight: 56
    state: skinState

    SkinTheme { id: theme }

    SkinShadow {
        id: shadow
        objectName: "shadow"
        anchors.fill: fill
        radius: fill.radius
        offset: theme.shadowOffset
    }
    Rectangle {
        id: fill
        objectName: "fill"
        anchors { fill: parent; bottomMargin: theme.shadowOffset }
        radius: theme.radius
        color: theme.brown
    }
    Row {
        anchors.centerIn: fill
        spacing: 8
        Image {
            id: icon
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            source: skin.iconSource
            visible: source.toString() !== ""
            width: 24; height: 24
            sourceSize: Qt.size(48, 48)
        }
        SkinLabel {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            text: skin.text
            width: Math.min(implicitWidth, fill.width - 24 - (icon.visible ? 32 : 0))
        }
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: shadow; opacity: 0 } },
        State { name: "disabled"; PropertyChanges { target: fill; opacity: 0.4 } }
    ]
    transitions: Transition { NumberAnimation { property: "opacity"; duration: theme.fade } }
}
