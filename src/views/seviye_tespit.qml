import QtQuick
import QtQuick.Controls
import Dorv

// The placement test: the header, the area `wrap` with the question widget
// of the moment, the replay button and the test's progress.
Seviye_tespit {
    id: screen
    objectName: "seviye_tespit"
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: konu.text

    Rectangle { anchors.fill: parent; color: "#f5f7fa" }

    Control {
        id: header
        objectName: "header"
        width: parent.width
        height: 64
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
            id: konu
            objectName: "konu"
            anchors { left: back.right; leftMargin: 12; right: playagain.left; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            text: ResourceManager.getString("alerts", "STS_LABEL")
            color: "white"
            font.pixelSize: 22
            font.bold: true
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        SkinButton {
            id: playagain
            objectName: "playagain"
            skin: "speaker"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            width: 56
            height: 56
            enabled: screen.replayEnabled
            Accessible.name: ResourceManager.getString("buttons", "PLAY_AGAIN")
            onClicked: screen.replay()
        }
    }

    // Where the test stands: one dot per part, the current one larger.
    Row {
        id: progress
        objectName: "progress"
        anchors { top: header.bottom; topMargin: 10; horizontalCenter: parent.horizontalCenter }
        spacing: 6
        visible: screen.state === Seviye_tespit.Asking
        Repeater {
            model: screen.partCount
            Rectangle {
                required property int index
                width: index + 1 === screen.part ? 14 : 10
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                color: index + 1 < screen.part ? "#43a047" : index + 1 === screen.part ? "#1565c0" : "#cfd8dc"
            }
        }
    }

    Item {
        id: wrap
        objectName: "wrap"
        anchors { top: progress.bottom; topMargin: 10; left: parent.left; right: parent.right
                  bottom: parent.bottom; margins: 12 }

        Loader {
            id: soru
            anchors.fill: parent
        }
        Connections {
            target: soru.item
            ignoreUnknownSignals: true
            function onClicked() { screen.widgetTapped(soru.item) }
        }
    }

    Connections {
        target: screen
        // Whatever `wrap` held goes; the new question's widget comes.
        function onQuestionAsked() {
            if (screen.state !== Seviye_tespit.Asking)
                return
            soru.source = ""
            soru.setSource(screen.soruView, screen.soruFields)
        }
    }
}
