import QtQuick
import Dorv

// The yellow button: rounded rectangle and label (no icon), lifted by a
// shadow that goes while it is pressed.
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
        color: theme.sunDark
    }
    Rectangle {
        id: background
        objectName: "background"
        anchors { fill: parent; bottomMargin: theme.shadowOffset }
        radius: theme.radius
        color: theme.sun
    }
    SkinLabel {
        objectName: "label"
        anchors { fill: background; leftMargin: 12; rightMargin: 12 }
        text: skin.text
        color: theme.ink
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: shadow; opacity: 0 } },
        State { name: "disabled" }
    ]
    transitions: Transition { NumberAnimation { property: "opacity"; duration: theme.fade } }
}
