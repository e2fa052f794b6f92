import QtQuick
import QtQuick.Controls
import Dorv

// The word results panel: one row per word; a pick opens the word card.
Results {
    id: panel
    objectName: "results"

    ListView {
        id: container
        objectName: "container"
        anchors.fill: parent
        clip: true
        model: panel.words
        currentIndex: panel.selected
        boundsBehavior: Flickable.StopAtBounds
        delegate: Loader {
            required property int index
            required property var word
            objectName: "word_" + index
            width: ListView.view.width
            height: 140
            source: "qrc:/Dorv/listrendir/resultRender.qml"
            onLoaded: item.word = Qt.binding(() => word)
            Accessible.role: Accessible.Button
            Accessible.name: word.learningword
            Accessible.onPressAction: panel.choose(index)
            Rectangle {
                anchors.fill: parent
                color: "#1E88E5"
                opacity: index === panel.selected ? 0.12 : 0
            }
            MouseArea { anchors.fill: parent; onClicked: panel.choose(index) }
        }
    }
}
