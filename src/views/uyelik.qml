import QtQuick
import QtQuick.Controls
import Dorv

Uyelik {
    id: screen
    objectName: "uyelik"
    property string title: "MemberShip"
    width: parent ? parent.width : 405
    height: parent ? parent.height : 720
    focus: true

    logo: logoItem
    infoPanel: infoItem
    wrapper: wrapperItem

    StackView.onRemoved: screen.leave()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2b7bb9" }
            GradientStop { position: 1.0; color: "#15476e" }
        }
    }

    Item {
        id: logoItem
        objectName: "logo"
        width: parent.width
        height: parent.height * 0.22
        Column {
            anchors.centerIn: parent
            spacing: 4
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "dorv"
                color: "white"
                font.pixelSize: logoItem.height * 0.38
                font.bold: true
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: logoItem.width * 0.3
                height: 3
                radius: 1.5
                color: "#ffd54f"
            }
        }
    }

    Item {
        id: infoItem
        objectName: "infoPanel"
        x: 0
        y: parent.height * 0.22
        width: parent.width
        height: parent.height * 0.12
        Text {
            anchors.fill: parent
            anchors.margins: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: "#e3f2fd"
            font.pixelSize: Math.max(12, screen.height * 0.024)
            text: ResourceManager.getString("buttons", "MEMBERSHIP_TAGLINE")
        }
    }

    Item {
        id: wrapperItem
        objectName: "wrapper"
        anchors.fill: parent
    }
}
