import QtQuick
import Dorv

LangsTile {
    id: tile
    implicitWidth: 110
    implicitHeight: 130

    Column {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 4

        Item {
            width: parent.width
            height: parent.height - titleText.height - parent.spacing

            Rectangle {
                id: bg
                objectName: "bg"
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.92
                height: width
                radius: width / 2
                color: "#ffffff"
                border.color: "#90caf9"
                border.width: 2

                Text {
                    anchors.centerIn: parent
                    visible: tile.icon.toString() === ""
                    text: tile.code
                    color: "#1565c0"
                    font.bold: true
                    font.pixelSize: bg.height * 0.32
                }
            }

            Image {
                id: icon
                objectName: "icon"
                anchors.centerIn: bg
                width: bg.width * 0.64
                height: width
                fillMode: Image.PreserveAspectFit
                source: tile.icon
                visible: source.toString() !== ""
            }
        }

        Text {
            id: titleText
            objectName: "title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: tile.label
            color: "#ffffff"
            font.pixelSize: Math.max(12, tile.width * 0.13)
        }
    }
}
