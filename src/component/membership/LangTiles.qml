import QtQuick

// The tile list of a language page; reports the selection to the page.
GridView {
    id: grid
    property var page
    clip: true
    currentIndex: -1
    enabled: page ? page.listEnabled : false
    model: page ? page.langs : []
    cellWidth: Math.floor(width / 3)
    cellHeight: Math.floor(cellWidth * 1.18)
    boundsBehavior: Flickable.StopAtBounds
    highlight: null

    delegate: Loader {
        objectName: "lang_" + modelData.id
        width: grid.cellWidth
        height: grid.cellHeight
        source: "qrc:/Dorv/listrendir/langs.qml"
        onLoaded: {
            item.lang = modelData
            item.turkish = Qt.binding(() => grid.page.turkishNames)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                grid.currentIndex = index
                grid.page.select(index)
            }
        }
    }
}
