import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// Hint page over the whole screen: header, the page, footer with OK.
Popup {
    id: popup
    required property Hintpop dialog

    objectName: "hintpop"
    x: dialog.x
    y: dialog.y
    width: dialog.width
    height: dialog.height
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            Rectangle {
                objectName: "header"
                visible: popup.dialog.placed
                color: "#2e86de"
                Layout.fillWidth: true
                Layout.preferredHeight: popup.dialog.barHeight
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 8
                    Image {
                        objectName: "hinticon"
                        source: "images/hint.svg"
                        sourceSize: Qt.size(height, height)
                        Layout.fillHeight: true
                        Layout.preferredWidth: height
                    }
                    Label {
                        objectName: "lblpart"
                        text: popup.dialog.lblpart
                        color: "white"
                        font.pixelSize: 20
                        font.bold: true
                        Layout.fillWidth: true
                    }
                }
            }
            Item { Layout.fillWidth: true; Layout.fillHeight: true }
            Rectangle {
                objectName: "footer"
                visible: popup.dialog.placed
                color: "#2e86de"
                Layout.fillWidth: true
                Layout.preferredHeight: popup.dialog.barHeight
                Button {
                    objectName: "btnOK"
                    text: popup.dialog._yes
                    anchors.centerIn: parent
                    width: parent.width * 0.4
                    onClicked: popup.dialog.okPressed()
                }
            }
        }

        // The page: made when it is placed, gone with the popup.
        Loader {
            active: popup.dialog.placed
            x: popup.dialog.webRect.x
            y: popup.dialog.webRect.y
            width: popup.dialog.webRect.width
            height: popup.dialog.webRect.height
            z: 1
            sourceComponent: Flickable {
                objectName: "webView"
                clip: true
                contentHeight: pageText.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Text {
                    id: pageText
                    width: parent.width
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    text: popup.dialog.page
                    font.pixelSize: 16
                }
            }
        }
    }
}
