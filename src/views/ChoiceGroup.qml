import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T

// One road of the choice screen: its picture, its title and its description,
// tapped as a whole.
T.AbstractButton {
    id: group
    property url picture
    property string title
    property string description
    property string titleName
    property string descriptionName
    signal chosen()

    implicitHeight: Math.max(120, body.implicitHeight + 32)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: title + " " + description
    onClicked: chosen()

    background: Rectangle {
        radius: 14
        color: group.down ? "#e3f2fd" : "white"
        border { color: group.visualFocus ? "#1565c0" : "#d0d7e2"; width: group.visualFocus ? 2 : 1 }
    }
    contentItem: Item {
        Image {
            id: picture
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            width: 72
            height: 72
            sourceSize: Qt.size(144, 144)
            source: group.picture
        }
        Column {
            id: body
            anchors { left: picture.right; leftMargin: 16; right: parent.right; rightMargin: 16
                      verticalCenter: parent.verticalCenter }
            spacing: 6
            Label {
                objectName: group.titleName
                width: parent.width
                text: group.title
                wrapMode: Text.WordWrap
                color: "#1a237e"
                font.pixelSize: 20
                font.bold: true
            }
            Label {
                objectName: group.descriptionName
                width: parent.width
                text: group.description
                wrapMode: Text.WordWrap
                color: "#455a64"
                font.pixelSize: 16
            }
        }
    }
}
