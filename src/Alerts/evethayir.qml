import QtQuick
import Dorv

// Yes/no dialog: the wordmark, the message, yes and no.
MessagePopup {
    id: popup
    objectName: "evethayir"
    picture: Wordmark {
        objectName: "thislogom"
        color: "#15476e"
        letterHeight: 34
        Accessible.name: ResourceManager.getString("buttons", "A11Y_LOGO")
    }

    SkinButton {
        skin: "standartButton"
        id: yes
        objectName: "yes"
        text: popup.dialog._yes
        width: popup.availableWidth * 0.45
        focus: true
        KeyNavigation.right: no
        onClicked: popup.dialog.yesPressed()
    }
    SkinButton {
        id: no
        skin: "standartbuttonsari"
        objectName: "no"
        text: popup.dialog._no
        width: popup.availableWidth * 0.45
        KeyNavigation.left: yes
        onClicked: popup.dialog.noPressed()
    }
}
