import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// The dictionary: seven tenths of the screen's width, centred across, at the
// top, six tenths of its height. The two languages with the swap picture
// between them, the text, the result, translate and close.
Popup {
    id: popup
    required property Sozluk dialog

    objectName: "Sozluk"
    width: 0.7 * dialog.screenSize.width
    height: 0.6 * dialog.screenSize.height
    x: (dialog.screenSize.width - width) / 2
    y: 0
    padding: 12
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    background: Rectangle {
        color: "#fafafa"
        radius: 14
        border.color: "#90caf9"
        border.width: 1
    }

    contentItem: ColumnLayout {
        spacing: 10
        Label {
            text: ResourceManager.getString("buttons", "DICTIONARY")
            color: "#15476e"
            font.pixelSize: 20
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Label {
                objectName: "txtfrom"
                text: popup.dialog.txtfrom
                color: "#263238"
                font.pixelSize: 16
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Image {
                objectName: "imgChange"
                source: "images/swap.svg"
                sourceSize: Qt.size(96, 96)
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                Accessible.role: Accessible.Button
                Accessible.name: ResourceManager.getString("buttons", "A11Y_SWAP_LANGUAGES")
                Accessible.onPressAction: popup.dialog.swap(input.text)
                MouseArea {
                    anchors.fill: parent
                    onClicked: popup.dialog.swap(input.text)
                }
            }
            Label {
                objectName: "txtto"
                text: popup.dialog.txtto
                color: "#263238"
                font.pixelSize: 16
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        TextField {
            id: input
            objectName: "text"
            font.pixelSize: 18
            placeholderText: ResourceManager.getString("buttons", "HINT_TRANSLATE")
            focus: true
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(48, implicitHeight)
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText
            onAccepted: popup.dialog.translate(input.text)
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Label {
                objectName: "result"
                anchors.fill: parent
                text: popup.dialog.result
                textFormat: Text.PlainText
                color: popup.dialog.failed ? "#c62828" : "#15476e"
                font.pixelSize: 18
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 40
                height: 40
                running: popup.dialog.busy
                visible: running
                Accessible.name: ResourceManager.getString("buttons", "A11Y_BUSY")
            }
        }
        RowLayout {
            objectName: "butonlar"
            Layout.fillWidth: true
            spacing: 8
            SkinButton {
                objectName: "yes"
                skin: "standartButton"
                text: ResourceManager.getString("buttons", "TRANSLATE")
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                onClicked: popup.dialog.translate(input.text)
            }
            SkinButton {
                objectName: "no"
                skin: "standartbuttonsari"
                text: ResourceManager.getString("buttons", "CLOSE")
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                onClicked: popup.dialog.closePressed()
            }
        }
    }
}
