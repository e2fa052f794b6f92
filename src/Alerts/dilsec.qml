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
    focus: true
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
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            SkinButton {
                id: btnclose
                objectName: "btnclose"
                skin: "closeButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                Accessible.name: ResourceManager.getString("buttons", "A11Y_CLOSE")
                onClicked: popup.dialog.closePicture()
            }
        }

        // Arrow keys move through the languages, Enter chooses.
        ListView {
            id: lstMainLang
            objectName: "lstMainLang"
            anchors.top: head.bottom
            anchors.bottom: addnewlang.visible ? addnewlang.top : parent.bottom
            anchors.bottomMargin: 8
            width: parent.width
            clip: true
            focus: true
            currentIndex: -1
            model: popup.dialog.shownLangs
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            // Shown once the keyboard is used: a tap chooses at once.
            property bool keyed: false
            highlight: Rectangle { color: "#e3f2fd"; visible: lstMainLang.keyed }
            Accessible.role: Accessible.List
            Accessible.name: popup.dialog.title
            Keys.onReturnPressed: if (currentIndex >= 0) popup.dialog.tap(currentIndex)
            Keys.onEnterPressed: if (currentIndex >= 0) popup.dialog.tap(currentIndex)
            Keys.onUpPressed: { keyed = true; currentIndex = Math.max(0, currentIndex - 1) }
            Keys.onDownPressed: { keyed = true; currentIndex = Math.min(count - 1, currentIndex + 1) }
            delegate: Loader {
                id: rowLoader
                objectName: "lang_" + modelData.id
                width: lstMainLang.width
                height: 72
                source: "qrc:/Dorv/listrendir/langsrender.qml"
                onLoaded: item.lang = modelData
                Accessible.role: Accessible.ListItem
                Accessible.name: item ? item.label : ""
                Accessible.selected: ListView.isCurrentItem
                Accessible.onPressAction: popup.dialog.tap(index)
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        lstMainLang.currentIndex = index
                        popup.dialog.tap(index)
                    }
                }
            }
        }

        // Only an account can take a new language: without one the button is not offered.
        SkinButton {
            id: addnewlang
            objectName: "addnewlang"
            skin: "standartButton"
            visible: popup.dialog.canAdd
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.8
            height: 56
            enabled: popup.dialog.canAdd && !popup.dialog.busy
            text: popup.dialog.toggleLabel
            onClicked: popup.dialog.toggle()
        }
    }
}
