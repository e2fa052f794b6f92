import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// Please-wait dialog: busy indicator, message, optional progress bar.
Popup {
    id: popup
    required property Bekleyin dialog
    readonly property ProgressBar rngLoad: bar

    objectName: "bekleyin"
    x: dialog.x
    y: dialog.y
    width: dialog.width
    height: dialog.height
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}

    contentItem: ColumnLayout {
        spacing: 6
        BusyIndicator {
            objectName: "bsy_1"
            running: popup.visible
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: popup.availableHeight * 0.45
            Layout.preferredWidth: Layout.preferredHeight
        }
        Label {
            objectName: "message"
            text: popup.dialog.message
            textFormat: Text.PlainText // shown as given, markup included
            visible: text.length > 0
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        ProgressBar {
            id: bar
            objectName: "rngLoad"
            from: 0
            to: 100
            visible: popup.dialog.progressShown
            Layout.fillWidth: true
        }
    }
}
