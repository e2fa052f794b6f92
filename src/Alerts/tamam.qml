import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// OK alert over the hidden screen: no box, the picture, message and button stand alone.
Popup {
    id: popup
    required property Tamam dialog

    objectName: "tamam"
    x: dialog.x
    y: dialog.y
    width: dialog.width
    height: dialog.height
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    // The popup skin: a light grey box; alpha 0 draws no box.
    property var backgroundColor: "#dcdcdc"
    property real backgroundAlpha: 0
    background: SkinLoader { skin: "skinablepopupcontainerskin"; control: popup }

    contentItem: ColumnLayout {
        spacing: 12
        Item {
            objectName: "alertType"
            implicitWidth: 72
            implicitHeight: 72
            Layout.alignment: Qt.AlignHCenter
            Image { anchors.fill: parent; source: "images/info.svg"; sourceSize: Qt.size(72, 72) }
            Image {
                source: "qrc:/Dorv/skins/images/true.svg"
                sourceSize: Qt.size(30, 30)
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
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
        Button {
            objectName: "yes"
            text: popup.dialog._ok
            Layout.preferredWidth: popup.availableWidth * 0.5
            Layout.alignment: Qt.AlignHCenter
            onClicked: popup.dialog.yesPressed()
        }
    }
}
