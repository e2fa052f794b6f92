import QtQuick
import QtQuick.Controls
import Dorv

Konu_listesi {
    id: screen
    objectName: "konu_listesi"

    Rectangle { anchors.fill: parent; color: "white" }
    Label {
        objectName: "summary"
        anchors.fill: parent
        anchors.margins: 16
        text: screen.summary
        wrapMode: Text.Wrap
        font.pixelSize: 15
    }
}
