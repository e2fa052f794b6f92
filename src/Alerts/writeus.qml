import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// The contact-support dialog across the top seven tenths of the screen:
// header with back, the message area, Send.
Popup {
    id: popup
    required property Writeus dialog

    objectName: "writeus"
    width: dialog.screenSize.width
    height: 0.7 * dialog.screenSize.height
    x: 0
    y: 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    background: Rectangle {
        color: "#fafafa"
        border.color: "#90caf9"
        border.width: 1
    }

    contentItem: ColumnLayout {
        spacing: 12
        Rectangle {
            color: "#1565c0"
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 16
                SkinButton {
                    objectName: "btnBack"
                    skin: "backwhite"
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    Accessible.name: ResourceManager.getString("buttons", "BACK")
                    onClicked: popup.dialog.back()
                }
                Label {
                    objectName: "lblpart"
                    text: ResourceManager.getString("buttons", "CONTACT_US")
                    color: "white"
                    font.pixelSize: 22
                    font.bold: true
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            TextArea {
                id: message
                objectName: "message"
                font.pixelSize: 18
                wrapMode: TextEdit.Wrap
                placeholderText: ResourceManager.getString("buttons", "HINT_MESSAGE")
                focus: true
                background: Rectangle {
                    color: "white"
                    radius: 6
                    border.color: message.activeFocus ? "#1565c0" : "#b0bec5"
                    border.width: message.activeFocus ? 2 : 1
                }
                Accessible.role: Accessible.EditableText
                Accessible.multiLine: true
                Accessible.name: placeholderText
            }
        }
        SkinButton {
            objectName: "btnSend"
            skin: "standartButton"
            text: ResourceManager.getString("buttons", "SEND")
            enabled: !popup.dialog.sending
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            Layout.preferredHeight: 56
            onClicked: popup.dialog.send(message.text)
        }
    }
}
