import QtQuick
import Dorv

// The true-or-false question: the framed picture, the marks over it, and the
// "true" and "false" buttons below.
YesnoWidget {
    id: quiz
    objectName: "yesno"
    width: 405
    height: 620
    property SoruStilleri stiller: SoruStilleri {}

    MouseArea {
        objectName: "zemin"
        anchors.fill: parent
        onClicked: quiz.tap()
    }

    Rectangle {
        id: brd
        objectName: "brd"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 8 }
        width: parent.width - 16
        height: parent.height * 0.68
        radius: quiz.stiller.radius
        color: quiz.stiller.paper
        border { color: quiz.cerceveRenk || quiz.stiller.line; width: quiz.cerceveRenk ? 4 : 1 }

        Image {
            objectName: "img"
            anchors { fill: parent; margins: 10 }
            source: quiz.resim
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            Accessible.role: Accessible.Graphic
            Accessible.name: ResourceManager.getString("buttons", "QUESTION_PICTURE")
        }
        // In the frame's corner, so the picture stays in sight; side by side
        // when both show (one press right, the other wrong).
        Row {
            id: marks
            anchors { top: parent.top; right: parent.right; margins: 10 }
            spacing: 8
            readonly property real size: Math.min(parent.width, parent.height) * 0.24
            Image {
                objectName: "imgtrue"
                width: marks.size; height: width
                source: "qrc:/Dorv/skins/images/true.svg"
                sourceSize: Qt.size(256, 256)
                visible: quiz.imgtrue
            }
            Image {
                objectName: "imgwrong"
                width: marks.size; height: width
                source: "qrc:/Dorv/skins/images/false.svg"
                sourceSize: Qt.size(256, 256)
                visible: quiz.imgwrong
            }
        }
    }

    // don: declared with its end handler; nothing starts it.
    RotationAnimation {
        id: don
        objectName: "don"
        target: marks
        from: 0; to: 360
        duration: 600
        onFinished: quiz.donBitti()
    }

    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 8 }
        spacing: 24
        height: parent.height - brd.height - 32

        Repeater {
            model: [
                { name: "btnDogru", skin: "trueButtonSkin", key: "TRUE" },
                { name: "btnYanlis", skin: "falseButtonSkin", key: "FALSE" }
            ]
            delegate: SkinButton {
                id: button
                required property var modelData
                readonly property bool dogru: modelData.name === "btnDogru"
                readonly property string renk: dogru ? quiz.dogruRenk : quiz.yanlisRenk
                objectName: modelData.name
                skin: modelData.skin
                width: Math.min(140, (quiz.width - 40) / 2)
                height: parent.height
                enabled: dogru ? quiz.dogruEnabled : quiz.yanlisEnabled
                // The skin draws the picture; the label is drawn here, in the
                // colour the press left on it.
                readonly property string label: ResourceManager.getString("buttons", modelData.key)
                Accessible.role: Accessible.Button
                Accessible.name: label
                onClicked: dogru ? quiz.dogruBas() : quiz.yanlisBas()
                contentItem: Text {
                    objectName: "yazi"
                    text: button.label
                    color: button.renk || quiz.stiller.ink
                    font { family: "Roboto"; pixelSize: 18; bold: true }
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignBottom
                    bottomPadding: 2
                }
            }
        }
    }
}
