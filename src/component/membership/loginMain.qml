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

        SkinButton {
            objectName: "btnSignInWithFacebook"
            skin: "fbconnectbuttonSkin"
            width: parent.width
            height: 48
            text: ResourceManager.getString("buttons", "SIGN_IN_WITH_FACEBOOK")
            icon.source: "qrc:/Dorv/component/membership/facebook.svg"
            onClicked: page.signInWithFacebook()
        }
        SkinButton {
            objectName: "btnSignInWithGoogle"
            skin: "quicktourSkin"
            width: parent.width
            height: 48
            text: ResourceManager.getString("buttons", "SIGN_IN_WITH_GOOGLE")
            icon.source: "qrc:/Dorv/component/membership/google.svg"
            onClicked: page.signInWithGoogle()
        }
        SkinButton {
            objectName: "btnforgetPassword"
            skin: "registerButtonskins"
            width: parent.width
            height: 48
            text: ResourceManager.getString("buttons", "REGISTER_WITH_EMAIL")
            icon.source: "qrc:/Dorv/component/membership/email.svg"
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
