import QtQuick
import QtQuick.Controls
import Dorv

// The view of an exercise screen that is not built yet.
PendingScreen {
    id: screen

    Rectangle { anchors.fill: parent; color: "#fafafa" }
    Label {
        objectName: "summary"
        anchors.fill: parent
        anchors.margins: 16
        text: screen.summary
        wrapMode: Text.Wrap
        font.pixelSize: 16
    }
}
