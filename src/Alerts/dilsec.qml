import QtQuick
import QtQuick.Controls
import Dorv

Dilsec {
    id: dialog

    Popup {
        id: popup
        objectName: "dilsecPopup"
        parent: dialog.activeView
        visible: dialog.opened
        modal: true
        dim: false
        closePolicy: Popup.NoAutoClose
        x: dialog.area.x
        y: dialog.area.y
        width: dialog.area.width
        height: dialog.area.height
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
                    id: title
                    objectName: "title"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.right: btnclose.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.title
                    color: "#15476e"
                    font.pixelSize: 20
                    font.bold: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Rectangle {
                    id: btnclose
                    objectName: "btnclose"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 20
                    color: closeArea.pressed ? "#c62828" : "#e53935"
                    Text {
                        anchors.centerIn: parent
                        text: "\u2715"
                        color: "white"
                        font.pixelSize: 20
                    }
                    MouseArea {
                        id: closeArea
                        anchors.fill: parent
                        onClicked: dialog.closePicture()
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
                model: dialog.shownLangs
                boundsBehavior: Flickable.StopAtBounds
                delegate: Loader {
                    objectName: "lang_" + modelData.id
                    width: lstMainLang.width
                    height: 72
                    source: "qrc:/Dorv/listrendir/langsrender.qml"
                    onLoaded: item.lang = modelData
                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.tap(index)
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
                enabled: dialog.canAdd && !dialog.busy
                text: dialog.toggleLabel
                font.capitalization: Font.MixedCase
                onClicked: dialog.toggle()
            }
        }
    }
}
