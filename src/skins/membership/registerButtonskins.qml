import QtQuick
import Dorv

// The registration button: a gradient rectangle (_bgcolor) with icon and
// label. It lies flat at rest and gains a drop shadow while pressed.
ButtonSkin {
    id: skin
    implicitWidth: 200
    implicitHeight: 56
    state: skinState

    SkinTheme { id: theme }

    SkinShadow {
        id: shadow
        objectName: "shadow"
        anchors.fill: background
        radius: background.radius
        offset: theme.shadowOffset
        opacity: 0
    }
    Rectangle {
        id: background
        objectName: "background"
        anchors { fill: parent; bottomMargin: theme.shadowOffset }
        radius: theme.radius
        gradient: Gradient {
            id: _bgcolor
            objectName: "_bgcolor"
            GradientStop { position: 0; color: theme.accentLight }
            GradientStop { position: 1; color: theme.accent }
        }
    }
    Row {
        anchors.centerIn: background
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
            width: Math.min(implicitWidth, background.width - 24 - (icon.visible ? 32 : 0))
        }
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: shadow; opacity: 1 } },
        State { name: "disabled" }
    ]
    transitions: Transition { NumberAnimation { property: "opacity"; duration: theme.fade } }
}
