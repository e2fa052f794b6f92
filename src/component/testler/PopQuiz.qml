import QtQuick
import Dorv

// The reading question: the picture above, the four option rows below.
PopQuizWidget {
    id: root
    objectName: "PopQuiz"
    width: 405
    height: 620

    // A tap beside the options still reaches the host.
    MouseArea {
        objectName: "zemin"
        anchors.fill: parent
        onClicked: root.tap()
    }

    Column {
        anchors.fill: parent
        spacing: 8

        Image {
            objectName: "img"
            width: parent.width
            height: parent.height * 0.42
            source: root.resim
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            Accessible.role: Accessible.Graphic
            Accessible.name: ResourceManager.getString("buttons", "QUESTION_PICTURE")
        }
        Column {
            id: wrap
            objectName: "wrap"
            width: parent.width
            height: parent.height * 0.58 - parent.spacing
            spacing: 0
            Repeater {
                model: root.secenekler
                delegate: Item {
                    required property QtObject nesne
                    width: wrap.width
                    height: wrap.height / 4
                    Quizsecenek {
                        anchors { fill: parent; margins: 4 }
                        secenek: parent.nesne
                        quiz: root
                    }
                }
            }
        }
    }
}
