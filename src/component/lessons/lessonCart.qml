import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// The level card: the level's icon, number and title; start or close.
Popup {
    id: popup
    required property LessonCart dialog

    objectName: "lessonCart"
    // Nine tenths of the screen's width and six tenths of its height, centred.
    width: 0.9 * dialog.screenSize.width
    height: 0.6 * dialog.screenSize.height
    x: (dialog.screenSize.width - width) / 2
    y: (dialog.screenSize.height - height) / 2
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    property var backgroundColor: "#ffffff"
    property real backgroundAlpha: 1
    background: SkinLoader { skin: "skinablepopupcontainerskin"; control: popup }

    contentItem: ColumnLayout {
        spacing: 12
        Levellist {
            id: tile
            level: popup.dialog.level
            visible: false
        }
        Image {
            objectName: "icon"
            source: tile.icon
            sourceSize: Qt.size(96, 96)
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        Label {
            objectName: "title"
            text: tile.number + ". " + tile.title
            font.pixelSize: 22
            font.bold: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        SkinButton {
            objectName: "btnStart"
            skin: "standartButton"
            text: popup.dialog.startText
            font.pixelSize: 18
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            Accessible.name: text
            onClicked: popup.dialog.startPressed()
        }
        SkinButton {
            objectName: "btnclose"
            skin: "standartbuttonsari"
            text: popup.dialog.closeText
            font.pixelSize: 18
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            Accessible.name: text
            onClicked: popup.dialog.closePressed()
        }
    }
}
