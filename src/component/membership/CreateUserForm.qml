import QtQuick
import QtQuick.Controls
import Dorv

CreateUserFormPage {
    id: page
    objectName: "CreateUserForm"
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
            text: ResourceManager.getString("buttons", "TITLE_CREATE_ACCOUNT")
            font.pixelSize: 20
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
            onAccepted: page.createNewUser(txtEmail.text, txtPassword.text)
            placeholderText: ResourceManager.getString("buttons", "HINT_EMAIL")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        }
        TextField {
            id: txtPassword
            objectName: "txtPassword"
            width: parent.width
            height: Math.max(48, implicitHeight)
            font.pixelSize: 16
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText
            // Enter sends the form.
            onAccepted: page.createNewUser(txtEmail.text, txtPassword.text)
            placeholderText: ResourceManager.getString("buttons", "HINT_PASSWORD_LENGTH")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
        }
        SkinButton {
            objectName: "btnCreateNewUser"
            skin: "standartButton"
            width: parent.width
            height: 48
            text: ResourceManager.getString("buttons", "REGISTER")
            onClicked: page.createNewUser(txtEmail.text, txtPassword.text)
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
