import QtQuick
import QtQuick.Controls
import Dorv

// The layout of the practice screens and the assessment: the header with the
// back button, the step's title and the progress label `lblpart`, the host
// area `wrap` with the question widget, and the replay button `playagain`.
Item {
    id: root
    required property var screen
    // The "buttons" key of the step's title.
    property string titleKey

    anchors.fill: parent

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
            onClicked: root.screen.backButton()
        }
        Label {
            objectName: "title"
            anchors.left: back.right
            anchors.leftMargin: 12
            anchors.right: lblpart.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: ResourceManager.getString("buttons", root.titleKey)
            color: "white"
            font.pixelSize: 20
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            id: lblpart
            objectName: "lblpart"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.screen.lblpart
            color: "white"
            font.pixelSize: 18
        }
    }

    SoruAlani {
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        screen: root.screen
        onAnswered: (cevap) => root.screen.answered(cevap)
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 80
        SkinButton {
            objectName: "playagain"
            skin: "speaker"
            anchors.centerIn: parent
            width: 64
            height: 64
            Accessible.role: Accessible.Button
            Accessible.name: ResourceManager.getString("buttons", "PLAY_AGAIN")
            onClicked: root.screen.playagain()
        }
    }
}
