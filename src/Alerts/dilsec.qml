import QtQuick
import QtQuick.Controls
import Dorv

// Learning-language chooser: title, language list, mode toggle, close picture.
Popup {
    id: popup
    required property Dilsec dialog

    objectName: "dilsec"
    // Nine tenths of the screen's width, centred, at the top; eight tenths of its height.
    width: 0.9 * dialog.screenSize.width
    height: 0.8 * dialog.screenSize.height
    x: (dialog.screenSize.width - width) / 2
    y: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    padding: 0

    background: Rectangle {
        color: "#fafafa"
        radius: 14
        border.color: "#90caf9"
        border.width: 1
    }

    contentItem: Item {
        Item {
            id: head
            width: parent.width
            height: 64
            Text {
                objectName: "title"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: btnclose.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: popup.dialog.title
                color: "#15476e"
                font.pixelSize: 20
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Image {
                id: btnclose
                objectName: "btnclose"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                source: "qrc:/Dorv/skins/images/close.svg"
                sourceSize: Qt.size(80, 80)
                MouseArea {
                    anchors.fill: parent
                    onClicked: popup.dialog.closePicture()
                }
            }
        }

        ListView {
            id: lstMainLang
            objectName: "lstMainLang"
            anchors.top: head.bottom
            anchors.bottom: addnewlang.top
            anchors.bottomMargin: 8
            width: parent.width
            clip: true
            model: popup.dialog.shownLangs
            boundsBehavior: Flickable.StopAtBounds
            delegate: Loader {
                objectName: "lang_" + modelData.id
                width: lstMainLang.width
                height: 72
                source: "qrc:/Dorv/listrendir/langsrender.qml"
                onLoaded: item.lang = modelData
                MouseArea {
                    anchors.fill: parent
                    onClicked: popup.dialog.tap(index)
                }
            }
        }

        Button {
            id: addnewlang
            objectName: "addnewlang"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.8
            height: 48
            enabled: popup.dialog.canAdd && !popup.dialog.busy
            text: popup.dialog.toggleLabel
            font.capitalization: Font.MixedCase
            onClicked: popup.dialog.toggle()
        }
    }
}
