import QtQuick
import QtQuick.Controls
import Dorv

// The choice before the course: two groups, each a picture, a title and a
// description; a tap on a group chooses it.
Startorsts {
    id: screen
    objectName: "startorsts"
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: konu.text

    Rectangle { anchors.fill: parent; color: "#f5f7fa" }

    Control {
        id: header
        objectName: "header"
        width: parent.width
        height: 64
        background: SkinLoader { skin: "header"; control: header }
        SkinButton {
            id: back
            objectName: "back"
            skin: "backbutton"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            Accessible.name: ResourceManager.getString("buttons", "BACK")
            // The choice has no way back.
        }
        Label {
            id: konu
            objectName: "konu"
            anchors { left: back.right; leftMargin: 12; right: parent.right; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            text: ResourceManager.getString("alerts", "SELECT_ROAD")
            color: "white"
            font.pixelSize: 22
            font.bold: true
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Column {
        anchors { top: header.bottom; left: parent.left; right: parent.right; margins: 20 }
        spacing: 20

        ChoiceGroup {
            objectName: "begin"
            width: parent.width
            picture: "images/begin.svg"
            titleName: "lblBeginTitle"
            descriptionName: "lblBeginDescription"
            title: ResourceManager.getString("alerts", "ARE_YOU_NEW", [screen.langName])
            description: ResourceManager.getString("alerts", "START_BEGIN")
            enabled: !screen.chosen
            onChosen: screen.begin()
        }
        ChoiceGroup {
            objectName: "sts"
            width: parent.width
            picture: "images/sts.svg"
            titleName: "lblstsTitle"
            descriptionName: "lblStsDescription"
            title: ResourceManager.getString("alerts", "STS_TITLE", [screen.langName])
            description: ResourceManager.getString("alerts", "STS_DESC")
            enabled: !screen.chosen
            onChosen: screen.startTest()
        }
    }
}
