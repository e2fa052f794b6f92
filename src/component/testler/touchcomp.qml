import QtQuick
import Dorv

// The listening question: two rows of two picture tiles.
TouchcompWidget {
    id: root
    objectName: "touchcomp"
    width: 405
    height: 620

    MouseArea {
        objectName: "zemin"
        anchors.fill: parent
        onClicked: root.tap()
    }

    Column {
        anchors { fill: parent; margins: 8 }
        spacing: 8
        Repeater {
            model: [root.ilksira, root.ikincisira]
            delegate: Row {
                id: sira
                required property var modelData
                required property int index
                objectName: index === 0 ? "ilksira" : "ikincisira"
                spacing: 8
                width: parent.width
                height: (parent.height - parent.spacing) / 2
                Repeater {
                    model: sira.modelData
                    delegate: Touchme {
                        required property QtObject nesne
                        touch: nesne
                        quiz: root
                        width: (sira.width - sira.spacing) / 2
                        height: sira.height
                    }
                }
            }
        }
    }
}
