import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// The settings dialog: its title and a close button.
Popup {
    id: popup
    required property Ayarlar dialog

    objectName: "ayarlar"
    // Nine tenths of the screen's width and half its height, centred.
    width: 0.9 * dialog.screenSize.width
    height: 0.5 * dialog.screenSize.height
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
        Label {
            objectName: "title"
            text: popup.dialog.title
            font.pixelSize: 22
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        SkinButton {
            objectName: "btnclose"
            skin: "standartButton"
            text: popup.dialog.closeText
            font.pixelSize: 18
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            Accessible.name: text
            onClicked: popup.dialog.closePressed()
        }
    }
}
