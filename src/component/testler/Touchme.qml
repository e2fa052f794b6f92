import QtQuick
import QtQuick.Templates as T
import Dorv

// One picture tile: the picture judges a tap; the badge, the ground and the
// marks do not.
Item {
    id: tile
    required property TouchmeData touch
    required property TouchcompWidget quiz
    property SoruStilleri stiller: SoruStilleri {}

    objectName: "touchme" + touch.number
    enabled: touch.enabled

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: tile.stiller.radius
        color: tile.stiller.paper
        border { color: tile.touch.imgwrong ? tile.stiller.wrong : tile.touch.imgtrue ? tile.stiller.right
                                            : tile.stiller.line
                 width: tile.touch.imgwrong || tile.touch.imgtrue ? 3 : 1 }
        MouseArea { anchors.fill: parent; onClicked: tile.quiz.tap() }
    }
    T.AbstractButton {
        id: myIMG
        objectName: "myIMG"
        anchors { fill: parent; margins: 8 }
        enabled: tile.touch.myIMGEnabled
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: ResourceManager.getString("buttons", "PICTURE_N", [tile.touch.number])
        onClicked: tile.quiz.dokun(tile.touch)
        contentItem: Image {
            source: tile.touch.resim
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            opacity: myIMG.down ? 0.8 : 1
        }
    }
    Image {
        objectName: "badge"
        anchors { left: parent.left; top: parent.top; margins: 4 }
        width: 40; height: 40
        source: "qrc:/Dorv/component/testler/images/badge.svg"
        sourceSize: Qt.size(80, 80)
        Text {
            objectName: "number"
            anchors.centerIn: parent
            text: tile.touch.number
            color: "white"
            font { pixelSize: 18; bold: true }
        }
        MouseArea { anchors.fill: parent; onClicked: tile.quiz.tap() }
    }
    Image {
        objectName: "imgtrue"
        anchors { right: parent.right; top: parent.top; margins: 4 }
        width: 48; height: 48
        source: "qrc:/Dorv/skins/images/true.svg"
        sourceSize: Qt.size(96, 96)
        visible: tile.touch.imgtrue
    }
    Image {
        objectName: "imgwrong"
        anchors { right: parent.right; top: parent.top; margins: 4 }
        width: 48; height: 48
        source: "qrc:/Dorv/skins/images/false.svg"
        sourceSize: Qt.size(96, 96)
        visible: tile.touch.imgwrong
    }

    // gel: the tile comes in by its fade played backwards, from clear to whole.
    NumberAnimation {
        id: gel
        objectName: "gel"
        target: tile; property: "opacity"; from: 0; to: 1
        duration: tile.quiz.gelSuresi
        running: true
    }
    // After a wrong tap: a slow fade, then the whole tile is disabled.
    NumberAnimation {
        objectName: "solma"
        target: tile; property: "opacity"; from: 1; to: 0.9
        duration: tile.quiz.solmaSuresi
        running: tile.touch.soluyor
        onFinished: tile.quiz.solmaBitti(tile.touch)
    }
}
