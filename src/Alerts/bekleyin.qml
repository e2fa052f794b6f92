import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// Please-wait dialog: busy indicator, message, optional progress bar, in the
// popup skin; half the screen's width and a fifth of its height, centred.
Popup {
    id: popup
    required property Bekleyin dialog
    // The popup skin's styles.
    property var backgroundColor: "#f5f7f8"
    property real backgroundAlpha: 0.96

    objectName: "bekleyin"
    width: 0.5 * dialog.screenSize.width
    height: 0.2 * dialog.screenSize.height
    x: (dialog.screenSize.width - width) / 2
    y: (dialog.screenSize.height - height) / 2
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    background: SkinLoader { skin: "skinablepopupcontainerskin"; control: popup }

    contentItem: ColumnLayout {
        spacing: 6
        BusyIndicator {
            objectName: "bsy_1"
            running: popup.visible
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: popup.availableHeight * 0.45
            Layout.preferredWidth: Layout.preferredHeight
            Accessible.role: Accessible.Animation
            Accessible.name: ResourceManager.getString("buttons", "A11Y_BUSY")
        }
        Label {
            objectName: "message"
            text: popup.dialog.message
            textFormat: Text.PlainText // shown as given, markup included
            visible: text.length > 0
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: "#263238"
            font.pixelSize: 16
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ProgressBar {
            objectName: "rngLoad"
            from: 0
            to: 100
            value: popup.dialog.value
            visible: popup.dialog.progressShown
            Layout.fillWidth: true
            Accessible.role: Accessible.ProgressBar
            Accessible.name: ResourceManager.getString("buttons", "A11Y_PROGRESS")
        }
    }
}
