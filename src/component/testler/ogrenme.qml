import QtQuick
import Dorv

// The word card: picture, the large text, the translation and the two buttons.
OgrenmeCard {
    id: card
    objectName: "ogrenme"
    width: 405
    height: parent ? parent.height : 620
    property SoruStilleri stiller: SoruStilleri {}

    SkinLoader {
        anchors.fill: parent
        skin: "ogrenme"
        control: card
    }

    Image {
        id: imaj
        objectName: "imaj"
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: 16; topMargin: 20 }
        height: card.height * 0.42
        source: card.resim
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        Accessible.role: Accessible.Graphic
        Accessible.name: card.item.learningword
    }
    Text {
        id: txt
        objectName: "txt"
        anchors { top: imaj.bottom; left: parent.left; right: parent.right; margins: 12 }
        height: card.height * 0.2
        text: stiller.yonlu(card.txt, card.txtRtl)
        textFormat: Text.PlainText
        font.family: card.txtFamily || Qt.application.font.family
        font.pixelSize: card.txtSize
        font.bold: true
        color: "#263238"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: 12
    }
    Text {
        id: txttr
        objectName: "txttr"
        anchors { top: txt.bottom; left: parent.left; right: parent.right; margins: 12; topMargin: 4 }
        height: card.height * 0.12
        text: stiller.yonlu(card.txttr, card.txttrRtl)
        textFormat: Text.PlainText
        font.family: card.txttrFamily || Qt.application.font.family
        font.pixelSize: card.txttrSize
        color: "#546E7A"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: 12
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 16 }
        spacing: 32
        SkinButton {
            objectName: "playagain"
            skin: "speaker"
            width: 64; height: 64
            Accessible.role: Accessible.Button
            Accessible.name: ResourceManager.getString("buttons", "PLAY_AGAIN")
            onClicked: card.playagain()
        }
        SkinButton {
            objectName: "translateit"
            skin: "bos_button"
            width: 64; height: 64
            icon.source: "qrc:/Dorv/component/testler/images/translate.svg"
            Accessible.role: Accessible.Button
            Accessible.name: ResourceManager.getString("buttons", "TRANSLATE")
            onClicked: card.translateit()
        }
    }
}
