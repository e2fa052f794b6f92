import QtQuick
import Dorv

// A message box as a button: the message-box picture with a rich text label on it.
ButtonSkin {
    id: skin
    implicitWidth: 280
    implicitHeight: 120
    state: skinState

    SkinTheme { id: theme }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: "transparent"
        Image {
            objectName: "picture"
            anchors.fill: parent
            source: theme.picture("messagebox")
            sourceSize: Qt.size(width, height)
        }
    }
    Text {
        objectName: "label"
        anchors { fill: parent; leftMargin: 20; rightMargin: 20; topMargin: 22; bottomMargin: 26 }
        textFormat: Text.RichText
        text: skin.text
        wrapMode: Text.WordWrap
        font.family: theme.fontFamily
        font.pixelSize: 16
        color: theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]
}
