import QtQuick
import QtQuick.Controls
import Dorv

// A word row: picture (128 x 128), the learning-language text and the medal mark.
ResultRender {
    id: row
    implicitWidth: 360
    implicitHeight: 140

    Image {
        id: icon
        objectName: "icon"
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 128
        height: 128
        sourceSize: Qt.size(128, 128)
        source: row.iconSource
        fillMode: Image.PreserveAspectCrop
        clip: true
    }
    Column {
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: medal.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        Label {
            objectName: "label"
            text: row.label
            visible: text !== ""
        }
        Label {
            objectName: "message"
            width: parent.width
            text: row.message
            textFormat: Text.PlainText
            font.pixelSize: 20
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: "#263238"
        }
    }
    Image {
        id: medal
        objectName: "decoration"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        sourceSize: Qt.size(112, 112)
        source: row.decoration
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#cfd8dc"
    }
}
