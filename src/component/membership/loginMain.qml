import QtQuick
import QtQuick.Controls
import Dorv

LoginMain {
    id: page
    objectName: "loginMain"
    width: 283
    height: 360

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 12

        Button {
            objectName: "btnSignInWithFacebook"
            width: parent.width
            height: Math.max(48, implicitHeight)
            font.pixelSize: 16
            Accessible.role: Accessible.Button
            Accessible.name: text
            text: ResourceManager.getString("buttons", "SIGN_IN_WITH_FACEBOOK")
            icon.source: "qrc:/Dorv/component/membership/facebook.svg"
            icon.color: "transparent"
            palette.button: "#3b5998"
            palette.buttonText: "white"
            onClicked: page.signInWithFacebook()
        }
        Button {
            objectName: "btnSignInWithGoogle"
            width: parent.width
            height: Math.max(48, implicitHeight)
            font.pixelSize: 16
            Accessible.role: Accessible.Button
            Accessible.name: text
            text: ResourceManager.getString("buttons", "SIGN_IN_WITH_GOOGLE")
            icon.source: "qrc:/Dorv/component/membership/google.svg"
            icon.color: "transparent"
            onClicked: page.signInWithGoogle()
        }
        Button {
            objectName: "btnforgetPassword"
            width: parent.width
            height: Math.max(48, implicitHeight)
            font.pixelSize: 16
            Accessible.role: Accessible.Button
            Accessible.name: text
            text: ResourceManager.getString("buttons", "REGISTER_WITH_EMAIL")
            icon.source: "qrc:/Dorv/component/membership/email.svg"
            icon.color: "transparent"
            onClicked: page.startRegistration()
        }
        Label {
            objectName: "lnkSignIn"
            width: parent.width
            text: ResourceManager.getString("buttons", "LINK_SIGN_IN_WITH_EMAIL")
            height: Math.max(48, implicitHeight)
            color: "white"
            font.pixelSize: 16
            font.underline: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.onPressAction: page.openEmailSignIn()
            MouseArea {
                anchors.fill: parent
                onClicked: page.openEmailSignIn()
            }
        }
    }
}
