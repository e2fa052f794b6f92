import QtQuick
import Dorv

// Information dialog: the wordmark, the message, OK.
MessagePopup {
    id: popup
    objectName: "bilgi"
    picture: Wordmark {
        objectName: "thislogom"
        color: "#15476e"
        letterHeight: 34
        Accessible.name: ResourceManager.getString("buttons", "A11Y_LOGO")
    }

    SkinButton {
        skin: "standartButton"
        objectName: "yes"
        text: popup.dialog._yes
        width: popup.availableWidth * 0.5
        focus: true
        onClicked: popup.dialog.yesPressed()
    }
}
