import QtQuick
import QtQuick.Controls
import Dorv

SignInManuelPage {
    id: page
    objectName: "SignInManuel"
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
            width: parent.width
            text: ResourceManager.getString("buttons", "TITLE_SIGN_IN_WITH_EMAIL")
            font.pixelSize: 20
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        TextField {
            id: txtKimlikNo
            objectName: "txtKimlikNo"
            width: parent.width
            height: Math.max(48, implicitHeight)
            font.pixelSize: 16
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText
            // Enter sends the form.
            onAccepted: page.signIn(txtKimlikNo.text, txtPassword.text)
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
            onAccepted: page.signIn(txtKimlikNo.text, txtPassword.text)
            placeholderText: ResourceManager.getString("buttons", "HINT_PASSWORD")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
        }
        SkinButton {
            objectName: "btnSignIn"
            skin: "standartButton"
            width: parent.width
            height: 48
            text: ResourceManager.getString("buttons", "SIGN_IN")
            onClicked: page.signIn(txtKimlikNo.text, txtPassword.text)
        }
        Label {
            objectName: "lnkForget"
            width: parent.width
            text: ResourceManager.getString("buttons", "FORGOT_PASSWORD")
            height: Math.max(48, implicitHeight)
            color: "#1565c0"
            font.pixelSize: 16
            font.underline: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.onPressAction: page.openForget()
            MouseArea {
                anchors.fill: parent
                onClicked: page.openForget()
            }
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
