import QtQuick
import QtQuick.Controls
import Dorv

// The success screen: stars, the finished step's picture, the praise, what
// was done and what comes next, and the way on.
Basarili {
    id: screen
    objectName: "basarili"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1E88E5" }
            GradientStop { position: 1; color: "#3F5EA8" }
        }
    }

    // Three stars over the step's picture.
    Row {
        id: stars
        objectName: "stars"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.07
        spacing: 14
        Repeater {
            model: 3
            Label {
                text: "\u2605"
                color: "#FFD54F"
                font.pixelSize: index === 1 ? 64 : 46
                anchors.bottom: parent.bottom
            }
        }
    }
    Rectangle {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: stars.bottom
        anchors.topMargin: 16
        width: Math.min(parent.width * 0.5, 200)
        height: width
        radius: width / 2
        color: "#ffffff"
        opacity: 0.95
        Image {
            objectName: "icon"
            anchors.fill: parent
            anchors.margins: parent.width * 0.12
            source: screen.icon
            sourceSize: Qt.size(256, 256)
            fillMode: Image.PreserveAspectFit
        }
    }
    Label {
        id: titlemsg
        objectName: "titlemsg"
        anchors.top: plate.bottom
        anchors.topMargin: 24
        width: parent.width - 32
        x: 16
        text: screen.titlemsg
        color: "white"
        font.pixelSize: 32
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Label {
        objectName: "mesaj"
        anchors.top: titlemsg.bottom
        anchors.topMargin: 14
        width: parent.width - 48
        x: 24
        text: screen.mesaj
        color: "white"
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    SkinButton {
        objectName: "btnContinue"
        skin: "standartbuttonsari"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        width: parent.width * 0.7
        height: 60
        text: ResourceManager.getString("buttons", "CONTINUE")
        enabled: !screen.finished
        Accessible.name: text
        onClicked: screen.continueTapped()
    }
}
