import QtQuick
import QtQuick.Controls
import Dorv

// The view of an exercise screen that is not built yet: it says so, and its
// back button returns to the exercise menu.
PendingScreen {
    id: screen

    Rectangle { anchors.fill: parent; color: "#fafafa" }

    Control {
        id: header
        objectName: "header"
        width: parent.width
        height: 72
        background: SkinLoader { skin: "header"; control: header }
        SkinButton {
            id: back
            objectName: "back"
            skin: "backbutton"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            Accessible.name: ResourceManager.getString("buttons", "BACK")
            onClicked: screen.backKey()
        }
        Label {
            objectName: "title"
            anchors.left: back.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: ResourceManager.getString("buttons", screen.stepKey)
            color: "white"
            font.pixelSize: 22
            font.bold: true
            elide: Text.ElideRight
        }
    }
    Label {
        id: pending
        objectName: "pending"
        anchors.top: header.bottom
        anchors.topMargin: 32
        x: 24
        width: parent.width - 48
        text: ResourceManager.getString("alerts", "EXERCISE_NOT_READY")
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 20
        color: "#263238"
    }
    // What the screen was handed, for whoever builds it.
    Label {
        objectName: "summary"
        anchors.top: pending.bottom
        anchors.topMargin: 24
        x: 24
        width: parent.width - 48
        text: screen.summary
        wrapMode: Text.Wrap
        font.pixelSize: 16
        color: "#607d8b"
    }
}
