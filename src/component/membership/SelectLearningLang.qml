import QtQuick
import QtQuick.Controls
import Dorv

SelectLearningLangPage {
    id: page
    objectName: "SelectLearningLang"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2b7bb9" }
            GradientStop { position: 1.0; color: "#15476e" }
        }
    }

    Item {
        id: header
        objectName: "header"
        width: parent.width
        height: parent.height * 0.16

        SkinButton {
            id: btnback
            objectName: "btnback"
            skin: "backwhite"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: height
            height: Math.max(48, header.height * 0.45)
            // A picture-only button: its name comes from the bundles.
            Accessible.name: ResourceManager.getString("buttons", "BACK")
            onClicked: page.back()
        }
        Column {
            anchors.left: btnback.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                objectName: "title"
                width: parent.width
                text: ResourceManager.getString("buttons", "TITLE_CHOOSE_LEARNING_LANGUAGE")
                color: "white"
                font.pixelSize: Math.max(16, page.height * 0.032)
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width
                text: ResourceManager.getString("buttons", "INFO_LEARNING_LANGUAGE")
                color: "white"
                font.pixelSize: Math.max(16, page.height * 0.02)
                wrapMode: Text.WordWrap
            }
        }
    }

    LangTiles {
        id: lstLearningLang
        objectName: "lstLearningLang"
        page: page
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
    }
}
