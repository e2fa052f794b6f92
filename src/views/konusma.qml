import QtQuick
import QtQuick.Controls
import Dorv

// The speaking screen: the word's card, the level bars, the info line, the
// elapsed time and the buttons; the class decides what shows.
Konusma {
    id: screen
    objectName: "konusma"

    StackView.onRemoved: screen.leave()

    Rectangle { anchors.fill: parent; color: "white" }

    Control {
        id: headerBar
        objectName: "header"
        width: parent.width
        height: 72
        background: SkinLoader { skin: "header"; control: headerBar }
        SkinButton {
            id: back
            objectName: "back"
            skin: "backbutton"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            Accessible.name: ResourceManager.getString("buttons", "BACK")
            onClicked: screen.header()
        }
        Label {
            objectName: "title"
            anchors.left: back.right
            anchors.leftMargin: 12
            anchors.right: lblpart.left
            anchors.verticalCenter: parent.verticalCenter
            text: ResourceManager.getString("buttons", "SPEAK")
            color: "white"
            font.pixelSize: 22
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            id: lblpart
            objectName: "lblpart"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: screen.lblpart
            color: "white"
            font.pixelSize: 18
        }
    }

    // The card area: each new card comes in from the right while the old one leaves to the left.
    Item {
        id: wrap
        objectName: "wrap"
        anchors.top: headerBar.bottom
        anchors.topMargin: 12
        x: 16
        width: parent.width - 32
        height: parent.height * 0.45
        clip: true
        property Item current: null

        property Item leaving: null
        function slideIn() {
            if (leaving)
                leaving.destroy()
            leaving = current
            current = Qt.createComponent("qrc:/Dorv/component/lessons/speakcart.qml").createObject(wrap, {
                x: wrap.width, width: wrap.width, height: wrap.height,
                learningword: screen.cardLearning, mainword: screen.cardMain,
                picture: screen.cardImage, sortlang: screen.sortlang })
            inMove.stop(); outMove.stop()
            inMove.target = current
            inMove.start()
            if (leaving) {
                outMove.target = leaving
                outMove.from = leaving.x
                outMove.start()
            }
        }
        NumberAnimation {
            id: inMove
            property: "x"; from: wrap.width; to: 0
            duration: screen.slideDuration
        }
        NumberAnimation {
            id: outMove
            property: "x"; to: -wrap.width
            duration: screen.slideDuration
            onFinished: if (wrap.leaving) { wrap.leaving.destroy(); wrap.leaving = null }
        }
        Connections {
            target: screen
            function onCardChanged() { wrap.slideIn() }
        }
    }

    Label {
        id: bilgi
        objectName: "bilgi"
        anchors.top: wrap.bottom
        anchors.topMargin: 8
        x: 16
        width: parent.width - 32
        text: screen.bilgi
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 18
        color: "#263238"
    }

    // Four bars growing upward from the area's bottom, never past its top.
    Row {
        id: eko
        objectName: "eko"
        anchors.top: bilgi.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        height: 60
        spacing: 8
        visible: screen.barsShown
        Repeater {
            model: 4
            Item {
                width: 12
                height: eko.height
                Rectangle {
                    objectName: "ses" + (index + 1)
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * Math.min(1, Math.max(0, screen.bars[index] || 0))
                    color: screen.barColor
                }
            }
        }
    }

    Column {
        id: kayit
        objectName: "kayit"
        anchors.top: eko.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        visible: screen.kayitShown
        // The label keeps its room when hidden, so the record button stays under the finger.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: sureLabel.implicitWidth
            height: sureLabel.implicitHeight
            Label {
                id: sureLabel
                objectName: "sure"
                text: screen.sure
                visible: screen.sureShown
                font.pixelSize: 18
                color: "#263238"
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            SkinButton {
                objectName: "btnListen"
                skin: "standartbuttonsari"
                width: 120; height: 56
                visible: screen.listenShown
                enabled: screen.listenEnabled
                text: ResourceManager.getString("buttons", "LISTEN")
                onClicked: screen.listen()
            }
            SkinButton {
                objectName: "btnRecord"
                skin: "standartbuttonsari"
                width: 72; height: 72
                visible: screen.recordShown
                // The picture says it; the word is for screen readers only.
                Accessible.name: ResourceManager.getString("buttons", screen.isRecording ? "STOP" : "RECORD")
                onClicked: screen.recordTapped()
                // The record picture (a dot) or the stop picture (a square); it blinks while recording.
                Rectangle {
                    anchors.centerIn: parent
                    width: 28; height: 28
                    radius: screen.isRecording ? 2 : 14
                    color: screen.blink ? "#8b0000" : "#e53935"
                }
            }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        height: 56
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        SkinButton {
            objectName: "btnAganin"
            skin: "standartbuttonsari"
            width: 110; height: 56
            visible: screen.againShown
            enabled: screen.againEnabled
            text: screen.againText !== "" ? screen.againText : ResourceManager.getString("alerts", "AGAIN")
            onClicked: screen.again()
        }
        SkinButton {
            objectName: "btnKarsilastir"
            skin: "standartbuttonsari"
            width: 110; height: 56
            visible: screen.compareShown
            text: screen.compareText
            Accessible.name: ResourceManager.getString("alerts", "COMPARE")
            onClicked: screen.compare()
        }
        SkinButton {
            objectName: "btnContiniu"
            skin: "standartbuttonsari"
            width: 110; height: 56
            visible: screen.continueShown
            text: screen.continueText
            Accessible.name: ResourceManager.getString("alerts", "CONTINUE")
            onClicked: screen.continueTapped()
        }
    }
}
