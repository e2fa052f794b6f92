import QtQuick
import QtQuick.Controls
import Dorv

// The store-rating prompt: title, message and three choices.
Popup {
    id: prompt
    objectName: "ratePrompt"
    required property string title
    required property string message
    required property string rateLabel
    required property string neverLabel
    required property string laterLabel
    required property var answer

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent
    width: parent ? parent.width * 0.8 : 300
    visible: true

    function choose(choice) {
        prompt.close()
        answer.choose(choice) // the app removes the dialog
    }

    Column {
        width: parent.width
        spacing: 12
        Label {
            objectName: "rateTitle"
            width: parent.width
            text: prompt.title
            font.bold: true
            wrapMode: Text.WordWrap
        }
        Label {
            objectName: "rateMessage"
            width: parent.width
            text: prompt.message
            wrapMode: Text.WordWrap
        }
        SkinButton {
            objectName: "btnRateNow"
            skin: "standartButton"
            width: parent.width
            text: prompt.rateLabel
            onClicked: prompt.choose(0)
        }
        SkinButton {
            objectName: "btnRateLater"
            skin: "standartbuttonsari"
            width: parent.width
            text: prompt.laterLabel
            onClicked: prompt.choose(2)
        }
        SkinButton {
            objectName: "btnRateNever"
            skin: "standartbuttonsari"
            width: parent.width
            text: prompt.neverLabel
            onClicked: prompt.choose(1)
        }
    }
}
