import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// The frame of the message dialogs: a picture, the message and a row of
// buttons, drawn by the popup skin. Sized as fractions of the screen the
// dialog opened over, centred across, its top edge at 0.3 of its own height.
Popup {
    id: popup
    required property PopupDialog dialog
    property real widthFraction: 0.85
    property real heightFraction: 0.5
    // The picture above the message.
    property Component picture
    // The buttons, laid in one row.
    default property alias buttons: row.data
    property alias buttonRowName: row.objectName
    // The popup skin's styles: a light grey box; alpha 0 draws no box.
    property var backgroundColor: "#dcdcdc"
    property real backgroundAlpha: 1

    width: widthFraction * dialog.screenSize.width
    height: heightFraction * dialog.screenSize.height
    x: (dialog.screenSize.width - width) / 2
    y: 0.3 * height
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    background: SkinLoader { skin: "skinablepopupcontainerskin"; control: popup }

    contentItem: ColumnLayout {
        spacing: 12
        Loader {
            sourceComponent: popup.picture
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            objectName: "alertMessageText"
            text: popup.dialog.message
            textFormat: Text.PlainText // shown as given, markup included
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#263238"
            font.pixelSize: 18
            Layout.fillWidth: true
            Layout.fillHeight: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            id: row
            objectName: "butonlar"
            spacing: 12
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
