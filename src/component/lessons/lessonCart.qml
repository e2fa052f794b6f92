import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// The level card: the level's icon, number, title and language; while its
// content comes, the archive under way and how far it is; download and
// download again. Eight tenths of the screen's width, three tenths of its
// height, centred.
Popup {
    id: popup
    required property LessonCart dialog

    objectName: "lessonCart"
    width: 0.8 * dialog.screenSize.width
    height: Math.max(0.3 * dialog.screenSize.height, implicitHeight)
    x: (dialog.screenSize.width - width) / 2
    y: (dialog.screenSize.height - height) / 2
    padding: 12
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    property var backgroundColor: "#ffffff"
    property real backgroundAlpha: 1
    background: SkinLoader { skin: "skinablepopupcontainerskin"; control: popup }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    // The card is on screen: what it finds decides the rest.
    onOpened: dialog.created()

    contentItem: ColumnLayout {
        spacing: 6
        Levellist {
            id: tile
            level: popup.dialog.level
            visible: false
        }
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Image {
                objectName: "icon"
                source: tile.icon
                sourceSize: Qt.size(64, 64)
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                Accessible.ignored: true
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                Label {
                    objectName: "txtLevel"
                    text: ResourceManager.getString("buttons", "CARD_LEVEL", [popup.dialog.levelText])
                    font.pixelSize: 16
                    color: "#546e7a"
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Label {
                    objectName: "txtLesson"
                    text: popup.dialog.lessonText
                    font.pixelSize: 18
                    font.bold: true
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Label {
                    objectName: "lblLang"
                    text: popup.dialog.langText
                    font.pixelSize: 16
                    color: "#546e7a"
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        ProgressBar {
            objectName: "rngLoad"
            from: 0
            to: 100
            value: popup.dialog.progress
            visible: popup.dialog.progressShown
            Layout.fillWidth: true
            Accessible.role: Accessible.ProgressBar
            Accessible.name: ResourceManager.getString("buttons", "A11Y_PROGRESS")
        }
        Label {
            objectName: "txtDownload"
            text: popup.dialog.downloadInfo
            visible: popup.dialog.progressShown
            font.pixelSize: 16
            color: "#263238"
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            SkinButton {
                objectName: "btnLoad"
                skin: "standartButton"
                text: ResourceManager.getString("buttons", "DOWNLOAD")
                font.pixelSize: 16
                visible: popup.dialog.loadShown
                enabled: popup.dialog.loadEnabled
                opacity: enabled ? 1 : 0.45
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                Accessible.name: text
                onClicked: popup.dialog.loadLevelVariables()
            }
            SkinButton {
                objectName: "btnUpdate"
                skin: "standartbuttonsari"
                text: ResourceManager.getString("buttons", "DOWNLOAD_AGAIN")
                font.pixelSize: 16
                visible: popup.dialog.updateShown
                enabled: popup.dialog.updateEnabled
                opacity: enabled ? 1 : 0.45
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                Accessible.name: text
                onClicked: popup.dialog.updatePressed()
            }
        }
    }
}
