import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebView
import Dorv

// Hint page over the whole screen: header, the page in a web view, footer
// with OK. The bars are a tenth of the window's height each; the page lies
// from 10% to 88% of it, 90% of its width, cut to whole pixels.
Popup {
    id: popup
    required property Hintpop dialog
    readonly property size stage: dialog.stageSize

    objectName: "hintpop"
    width: dialog.screenSize.width
    height: dialog.screenSize.height
    x: 0
    y: 0
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    background: Rectangle { color: "#f5f7f8" }

    contentItem: Item {
        Rectangle {
            objectName: "header"
            visible: popup.dialog.placed
            color: "#1565c0"
            anchors { top: parent.top; left: parent.left; right: parent.right }
            height: Math.floor(0.1 * popup.stage.height)
            RowLayout {
                anchors.fill: parent
                anchors.margins: 8
                Image {
                    objectName: "hinticon"
                    source: "images/hint.svg"
                    sourceSize: Qt.size(height, height)
                    Layout.fillHeight: true
                    Layout.preferredWidth: height
                    Accessible.role: Accessible.Graphic
                    Accessible.name: ResourceManager.getString("buttons", "A11Y_HINT_PICTURE")
                }
                Label {
                    objectName: "lblpart"
                    text: popup.dialog.lblpart
                    color: "white"
                    font.pixelSize: 20
                    font.bold: true
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
        }
        Rectangle {
            objectName: "footer"
            visible: popup.dialog.placed
            color: "#1565c0"
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
            height: Math.floor(0.1 * popup.stage.height)
            SkinButton {
                objectName: "btnOK"
                skin: "standartbuttonsari"
                text: popup.dialog._yes
                anchors.centerIn: parent
                width: parent.width * 0.4
                height: Math.max(48, parent.height * 0.8)
                focus: true
                onClicked: popup.dialog.okPressed()
            }
        }

        // The page: made when it is placed, gone with the popup.
        Loader {
            active: popup.dialog.placed
            x: Math.floor(0.025 * popup.stage.width)
            y: Math.floor(0.1 * popup.stage.height)
            width: Math.floor(0.9 * popup.stage.width)
            height: Math.floor(0.78 * popup.stage.height)
            z: 1
            sourceComponent: WebView {
                objectName: "webView"
                Accessible.role: Accessible.Document
                Accessible.name: ResourceManager.getString("buttons", "A11Y_HINT_PAGE")
                // Loads started elsewhere and stopped.
                property int turnedBack: 0
                function showPage() { loadHtml(popup.dialog.page, popup.dialog.pageBase) }
                // The page has no links, forms or scripts; should anything still
                // start another load, it is stopped and the page shown again.
                function isPage(address) {
                    const a = address.toString()
                    return a.startsWith("data:text/html") || a === popup.dialog.pageBase.toString()
                }
                Component.onCompleted: showPage()
                onLoadingChanged: (request) => {
                    if (request.status === WebView.LoadStartedStatus && !isPage(request.url)) {
                        ++turnedBack
                        stop()
                        showPage()
                    }
                }
            }
        }
    }
}
