import QtQuick
import QtQuick.Controls
import Dorv

// The placement result: the band on a circle, the title with the band, the
// message with the starting level, and Continue.
Sts_success {
    id: screen
    objectName: "sts_success"
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: titlemsg.text

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1E88E5" }
            GradientStop { position: 1; color: "#3F5EA8" }
        }
    }

    Rectangle {
        id: circle
        objectName: "circle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.12
        width: Math.min(parent.width * 0.5, 200)
        height: width
        radius: width / 2
        color: "white"
        border { color: "#FFD54F"; width: 8 }
        Label {
            objectName: "lblSeviye"
            anchors.centerIn: parent
            text: screen.band
            color: "#1565c0"
            font.pixelSize: Math.round(circle.width * 0.28)
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Label {
        id: titlemsg
        objectName: "titlemsg"
        anchors.top: circle.bottom
        anchors.topMargin: 28
        x: 16
        width: parent.width - 32
        text: ResourceManager.getString("alerts", "YOUR_LEVEL") + screen.band
        color: "white"
        font.pixelSize: 30
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Label {
        objectName: "mesaj"
        anchors.top: titlemsg.bottom
        anchors.topMargin: 14
        x: 24
        width: parent.width - 48
        text: ResourceManager.getString("alerts", "STS_RESULT", [screen.langName, screen.level])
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
