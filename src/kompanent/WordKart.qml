import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// The word card: picture, word, replay and turn; the close picture in the
// corner, above everything else so that no other control takes its tap.
Popup {
    id: popup
    required property WordKart dialog

    objectName: "WordKart"
    width: dialog.cardSize.width
    height: dialog.cardSize.height
    x: (dialog.screenSize.width - width) / 2
    y: (dialog.screenSize.height - height) / 2
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    padding: 16
    property var backgroundColor: "#ffffff"
    property real backgroundAlpha: 1
    background: SkinLoader { skin: "skinablepopupcontainerskin"; control: popup }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: kapat.height
            spacing: 12
            Image {
                objectName: "imaj"
                Layout.fillWidth: true
                Layout.preferredHeight: (popup.availableHeight - kapat.height) * 0.5
                source: popup.dialog.imaj
                sourceSize: Qt.size(512, 512)
                fillMode: Image.PreserveAspectFit
                Accessible.role: Accessible.Button
                Accessible.name: ResourceManager.getString("buttons", "PLAY_AGAIN")
                MouseArea { anchors.fill: parent; onClicked: popup.dialog.replay() }
            }
            Label {
                objectName: "txt"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: popup.dialog.txt
                textFormat: Text.PlainText
                font.family: popup.dialog.fontFamily
                font.pixelSize: Math.max(1, popup.dialog.fontSize)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "#263238"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                MouseArea { anchors.fill: parent; onClicked: popup.dialog.turn() }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                SkinButton {
                    objectName: "playagain"
                    skin: "standartButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56
                    text: ResourceManager.getString("buttons", "PLAY_AGAIN")
                    Accessible.name: text
                    onClicked: popup.dialog.replay()
                }
                SkinButton {
                    objectName: "translateit"
                    skin: "standartbuttonsari"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56
                    text: ResourceManager.getString("buttons", "TRANSLATE")
                    Accessible.name: text
                    onClicked: popup.dialog.turn()
                }
            }
        }

        // The close picture: a round mark in the corner.
        Rectangle {
            id: kapat
            objectName: "kapat"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: -8
            anchors.rightMargin: -8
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
            MouseArea { anchors.fill: parent; onClicked: popup.dialog.closeCard() }
        }
    }
}
