import QtQuick
import QtQuick.Controls
import Dorv

// The word results: header with the level title, the words below.
Kelimeler {
    id: screen
    objectName: "kelimeler"

    Rectangle { anchors.fill: parent; color: "white" }

    Control {
        id: header
        objectName: "header"
        width: parent.width
        height: 72
        background: SkinLoader { skin: "header"; control: header }
        SkinButton {
            id: back
            objectName: "back"
            skin: "backbutton"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            Accessible.name: ResourceManager.getString("buttons", "BACK")
            onClicked: screen.backButton()
        }
        Label {
            objectName: "lblpart"
            anchors.left: back.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: screen.lblpart
            color: "white"
            font.pixelSize: 22
            font.bold: true
            elide: Text.ElideRight
        }
    }

    // The panel is made once the words are read, with them.
    Loader {
        id: wrap
        objectName: "wrap"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        function make() {
            if (screen.isLoaded && !item)
                setSource("qrc:/Dorv/kompanent/results.qml",
                          { "veriler": screen.viewData, "paketim": screen.words })
        }
        Component.onCompleted: make()
        Connections {
            target: screen
            function onLoaded() { wrap.make() }
        }
    }
}
