import QtQuick
import Dorv

// A list row of a language: its badge with the language's mark in its own
// script, and its name.
LangsRender {
    id: row
    implicitWidth: 300
    implicitHeight: 72

    Image {
        id: icon
        objectName: "icon"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        fillMode: Image.PreserveAspectFit
        source: row.icon
        visible: source.toString() !== ""
    }
    Rectangle {
        anchors.fill: icon
        visible: !icon.visible
        radius: width / 2
        color: "#e3f2fd"
    }
    // On the badge's white disc.
    Text {
        objectName: "mark"
        anchors.centerIn: icon
        width: icon.width * 0.5
        height: icon.height * 0.4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        text: row.mark
        color: "#15476e"
        font.family: row.markFont
        font.bold: true
        font.pixelSize: 18
    }
    Text {
        objectName: "label"
        anchors.left: icon.right
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: row.label
        color: "#263238"
        font.pixelSize: 20
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#cfd8dc"
    }
}
