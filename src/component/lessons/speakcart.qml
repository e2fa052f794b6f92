import QtQuick
import QtQuick.Controls
import Dorv

// A word of the speaking screen: picture, word, translate button.
SpeakCart {
    id: card
    objectName: "speakcart"

    Image {
        objectName: "img"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.6
        height: width
        source: card.picture
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Text {
        id: txt
        objectName: "txt"
        anchors.bottom: translateit.top
        anchors.bottomMargin: 8
        width: parent.width
        height: parent.height - parent.width * 0.6 - translateit.height - 16
        text: card.txt
        font.family: card.fontFamily
        font.pixelSize: Math.max(16, card.fontSize)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: "#263238"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    SkinButton {
        id: translateit
        objectName: "translateit"
        skin: "standartbuttonsari"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.5
        height: 48
        text: ResourceManager.getString("buttons", "TRANSLATE")
        Accessible.name: text
        onClicked: card.translate()
    }
}
