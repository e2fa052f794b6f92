import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// The content report form: the title, three boxes for what does not match,
// free words, send; the close picture in the corner.
Popup {
    id: popup
    required property Report_Form dialog

    objectName: "Report_Form"
    width: 0.7 * dialog.screenSize.width
    height: 0.6 * dialog.screenSize.height
    x: (dialog.screenSize.width - width) / 2
    y: (dialog.screenSize.height - height) / 2
    // Hidden while the empty-report message shows alone.
    opacity: dialog.covered ? 0 : 1
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    padding: 12
    property var backgroundColor: "#ffffff"
    property real backgroundAlpha: 1
    background: SkinLoader { skin: "skinablepopupcontainerskin"; control: popup }

    component Kutu: CheckBox {
        id: box
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        font.pixelSize: 16
        Accessible.role: Accessible.CheckBox
        Accessible.name: text
        contentItem: Label {
            leftPadding: box.indicator.width + box.spacing
            text: box.text
            font: box.font
            color: "#263238"
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: 4
            Label {
                objectName: "lblTitle"
                Layout.fillWidth: true
                Layout.rightMargin: kapat.width
                text: ResourceManager.getString("buttons", "REPORT_TITLE")
                font.pixelSize: 20
                font.bold: true
                color: "#263238"
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Kutu {
                objectName: "soundMistake"
                text: ResourceManager.getString("buttons", "REPORT_SOUND")
                checked: popup.dialog.soundMistake
                onToggled: popup.dialog.soundMistake = checked
            }
            Kutu {
                objectName: "imageMistake"
                text: ResourceManager.getString("buttons", "REPORT_IMAGE")
                checked: popup.dialog.imageMistake
                onToggled: popup.dialog.imageMistake = checked
            }
            Kutu {
                objectName: "wordMistake"
                text: ResourceManager.getString("buttons", "REPORT_WORD")
                checked: popup.dialog.wordMistake
                onToggled: popup.dialog.wordMistake = checked
            }
            Label {
                objectName: "lblMessage"
                Layout.fillWidth: true
                text: ResourceManager.getString("buttons", "REPORT_MESSAGE")
                font.pixelSize: 16
                color: "#546E7A"
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 48
                TextArea {
                    objectName: "txtMessage"
                    text: popup.dialog.txtMessage
                    onTextChanged: popup.dialog.txtMessage = text
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 16
                    color: "#263238"
                    placeholderText: ResourceManager.getString("buttons", "REPORT_MESSAGE_HINT")
                    background: Rectangle { border.color: "#b0bec5"; radius: 6 }
                    Accessible.role: Accessible.EditableText
                    Accessible.name: ResourceManager.getString("buttons", "REPORT_MESSAGE")
                }
            }
            SkinButton {
                objectName: "btnSend"
                skin: "standartButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                text: ResourceManager.getString("buttons", "SEND")
                onClicked: popup.dialog.send()
            }
        }

        // The close picture: a round mark in the corner, above the rest.
        Rectangle {
            id: kapat
            objectName: "kapat"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: -4
            anchors.rightMargin: -4
            z: 1
            width: 48
            height: 48
            radius: 24
            color: "#E5484D"
            Accessible.role: Accessible.Button
            Accessible.name: ResourceManager.getString("buttons", "CLOSE")
            Label {
                anchors.centerIn: parent
                text: "\u2715"
                color: "white"
                font.pixelSize: 24
                font.bold: true
            }
            MouseArea { anchors.fill: parent; onClicked: popup.dialog.closeForm() }
        }
    }
}
