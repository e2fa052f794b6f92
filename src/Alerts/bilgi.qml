import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// Information dialog: logo, message, OK.
Popup {
    id: popup
    required property Bilgi dialog

    objectName: "bilgi"
    x: dialog.x
    y: dialog.y
    width: dialog.width
    height: dialog.height
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    // The popup skin: a light grey box.
    property var backgroundColor: "#dcdcdc"
    property real backgroundAlpha: 1
    background: SkinLoader { skin: "skinablepopupcontainerskin"; control: popup }
    palette.button: "#ffffff"

    contentItem: ColumnLayout {
        spacing: 12
        Image {
            objectName: "thislogom"
            source: "images/logo.svg"
            sourceSize: Qt.size(64, 64)
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            objectName: "alertMessageText"
            text: popup.dialog.message
            textFormat: Text.PlainText // shown as given, markup included
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 18
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
        }
        Row {
            objectName: "butonlar"
            Layout.alignment: Qt.AlignHCenter
            Button {
                objectName: "yes"
                text: popup.dialog._yes
                width: popup.availableWidth * 0.5
                onClicked: popup.dialog.yesPressed()
            }
        }
    }
}
