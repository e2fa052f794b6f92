import QtQuick
import QtQuick.Controls
import QtMultimedia
import Dorv

// The lesson video: the header with the level's title, the picture over the
// surface rectangle the screen gives, the progress bar and the three buttons.
Videoizle {
    id: screen
    objectName: "videoizle"
    focus: true

    Rectangle { anchors.fill: parent; color: "#101418" }

    Control {
        id: header
        objectName: "header"
        width: parent.width
        height: Math.max(56, screen.surfaceRect.y)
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
            onClicked: screen.backButton()
        }
        Label {
            objectName: "konu"
            anchors.left: back.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: screen.konu
            color: "white"
            font.pixelSize: 22
            font.bold: true
            elide: Text.ElideRight
        }
    }

    VideoOutput {
        id: output
        objectName: "surface"
        x: screen.surfaceRect.x
        y: screen.surfaceRect.y
        width: screen.surfaceRect.width
        height: screen.surfaceRect.height
        visible: screen.surfaceShown
        fillMode: VideoOutput.PreserveAspectFit
        Component.onCompleted: screen.setVideoSink(output.videoSink)
    }

    ProgressBar {
        id: yuzde
        objectName: "yuzde"
        x: 16
        width: parent.width - 32
        y: screen.surfaceRect.y + screen.surfaceRect.height + 16
        from: 0
        to: 100
        value: screen.progress
        visible: screen.progressShown
        Accessible.name: ResourceManager.getString("buttons", "VIDEO")
        // On the dark stage the part played is the bright one.
        background: Rectangle {
            implicitWidth: 200
            implicitHeight: 6
            radius: 3
            color: "#3a3f47"
        }
        contentItem: Item {
            implicitHeight: 6
            Rectangle {
                width: yuzde.visualPosition * parent.width
                height: parent.height
                radius: 3
                color: "#ffca28"
            }
        }
    }

    Row {
        objectName: "controls"
        anchors.horizontalCenter: parent.horizontalCenter
        y: yuzde.y + yuzde.height + 24
        spacing: 16

        SkinButton {
            objectName: "btnBack"
            skin: "standartbuttonsari"
            width: 96
            height: 56
            text: "\u00AB 10"
            font.pixelSize: 18
            enabled: screen.controlsActive
            Accessible.name: ResourceManager.getString("buttons", "VIDEO_BACK_10")
            onClicked: screen.backTapped()
        }
        SkinButton {
            objectName: "btnPause"
            skin: "standartbuttonsari"
            width: 96
            height: 56
            enabled: screen.controlsActive
            Accessible.name: ResourceManager.getString("buttons", screen.playing ? "VIDEO_PAUSE" : "VIDEO_PLAY")
            onClicked: screen.pauseTapped()
            Label {
                objectName: "pauseIcon"
                anchors.centerIn: parent
                visible: screen.playing
                text: "\u275A\u275A"
                color: "white"
                font.pixelSize: 22
            }
            Label {
                objectName: "playIcon"
                anchors.centerIn: parent
                visible: !screen.playing
                text: "\u25B6"
                color: "white"
                font.pixelSize: 24
            }
        }
        SkinButton {
            objectName: "btnForward"
            skin: "standartbuttonsari"
            width: 96
            height: 56
            text: "10 \u00BB"
            font.pixelSize: 18
            enabled: screen.controlsActive
            Accessible.name: ResourceManager.getString("buttons", "VIDEO_FORWARD_10")
            onClicked: screen.forwardTapped()
        }
    }
}
