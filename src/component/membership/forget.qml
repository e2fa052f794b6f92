import QtQuick
import QtQuick.Controls
import Dorv

Forget {
    id: page
    objectName: "forget"
    width: 405
    height: 720

    Rectangle {
        objectName: "card"
        anchors.centerIn: parent
        width: parent.width * 0.88
        height: form.implicitHeight + 40
        radius: 10
        color: "#fafafa"
    }

    Column {
        id: form
        anchors.centerIn: parent
        width: parent.width * 0.8
        spacing: 14

        Label {
            objectName: "lblTitle"
            width: parent.width
            text: ResourceManager.getString("buttons", "FORGOT_PASSWORD")
            font.pixelSize: 20
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "lblInfo"
            width: parent.width
            text: ResourceManager.getString("buttons", "INFO_FORGOT_PASSWORD")
            font.pixelSize: 16
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        TextField {
            id: txtEmail
            objectName: "txtEmail"
            width: parent.width
            height: Math.max(48, implicitHeight)
            font.pixelSize: 16
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText
            // Enter sends the form.
            onAccepted: page.send(txtEmail.text)
            placeholderText: ResourceManager.getString("buttons", "HINT_EMAIL")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        }
        SkinButton {
            objectName: "btnCreateNewUser"
            skin: "standartButton"
            width: parent.width
            height: 48
            text: ResourceManager.getString("buttons", "SEND")
            onClicked: page.send(txtEmail.text)
        }
        SkinButton {
            objectName: "gerigit"
            skin: "standartbuttonsari"
            width: parent.width
            height: 48
            text: ResourceManager.getString("buttons", "BACK")
            onClicked: page.back()
        }
    }
}
