import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// Yes/no dialog: logo, message, yes and no.
Popup {
    id: popup
    required property Evethayir dialog

    objectName: "evethayir"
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
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 18
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Row {
            objectName: "butonlar"
            spacing: 12
            Layout.alignment: Qt.AlignHCenter
            Button {
                objectName: "yes"
                text: popup.dialog._yes
                width: popup.availableWidth * 0.4
                onClicked: popup.dialog.yesPressed()
            }
            Button {
                objectName: "no"
                text: popup.dialog._no
                width: popup.availableWidth * 0.4
                onClicked: popup.dialog.noPressed()
            }
        }
    }
}
