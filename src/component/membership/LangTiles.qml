import QtQuick

// The tile list of a language page; reports the selection to the page.
// Arrow keys move through the tiles from the first, Enter or Return chooses the current one.
GridView {
    id: grid
    property var page
    // The current tile is marked once the keyboard is used (touch needs no mark).
    property bool keysUsed: false
    clip: true
    currentIndex: -1
    enabled: page ? page.listEnabled : false
    model: page ? page.langs : []
    cellWidth: Math.floor(width / 3)
    cellHeight: Math.floor(cellWidth * 1.18)
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    focus: true
    Accessible.role: Accessible.List
    highlightFollowsCurrentItem: true
    highlight: Rectangle {
        color: "transparent"
        radius: 8
        border.width: 3
        border.color: "white"
        visible: grid.activeFocus && grid.keysUsed
    }

    function choose(index) {
        if (!enabled || index < 0 || index >= count)
            return
        currentIndex = index
        page.select(index)
    }

    // The newest page takes the keys; the device's back key still reaches the navigator.
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: (event) => {
        grid.keysUsed = true
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            grid.choose(grid.currentIndex)
        }
    }

    delegate: Loader {
        id: tile
        objectName: "lang_" + modelData.id
        width: grid.cellWidth
        height: grid.cellHeight
        source: "qrc:/Dorv/listrendir/langs.qml"
        Accessible.role: Accessible.ListItem
        Accessible.name: item ? item.label : ""
        Accessible.selected: GridView.isCurrentItem
        Accessible.onPressAction: grid.choose(index)
        onLoaded: {
            item.lang = modelData
            item.turkish = Qt.binding(() => grid.page.turkishNames)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: grid.choose(index)
        }
    }
}
