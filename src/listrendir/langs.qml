import QtQuick
import Dorv

LangsTile {
    id: tile
    implicitWidth: 110
    implicitHeight: 130
    Accessible.role: Accessible.ListItem
    Accessible.name: label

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
            // On the badge's white disc, or alone in the circle.
            Text {
                objectName: "mark"
                anchors.centerIn: bg
                width: bg.width * (icon.visible ? 0.34 : 0.6)
                height: bg.height * 0.3
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                text: tile.mark
                color: "#15476e"
                font.family: tile.markFont
                font.bold: true
                font.pixelSize: bg.height * 0.3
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
            font.pixelSize: Math.max(16, tile.width * 0.13)
        }
    }
}
