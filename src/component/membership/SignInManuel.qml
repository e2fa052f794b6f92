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
            text: qsTr("Sign in with your e-mail address")
            font.pixelSize: 20
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        TextField {
            id: txtKimlikNo
            objectName: "txtKimlikNo"
            width: parent.width
            placeholderText: qsTr("E-mail")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        }
        TextField {
            id: txtPassword
            objectName: "txtPassword"
            width: parent.width
            placeholderText: qsTr("Password")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
        }
        Button {
            objectName: "btnSignIn"
            width: parent.width
            text: qsTr("Sign in")
            onClicked: page.signIn(txtKimlikNo.text, txtPassword.text)
        }
        Label {
            objectName: "lnkForget"
            width: parent.width
            text: qsTr("Forgot your password?")
            color: "#1565c0"
            font.underline: true
            horizontalAlignment: Text.AlignHCenter
            MouseArea {
                anchors.fill: parent
                onClicked: page.openForget()
            }
        }
        Button {
            objectName: "gerigit"
            width: parent.width
            flat: true
            text: qsTr("Back")
            onClicked: page.back()
        }
    }
}
