import QtQuick
import QtQuick.Controls
import Dorv

// The level list: a header with the learning language, the settings picture
// and the menu, over the grid of levels.
Konu_listesi {
    id: screen
    objectName: "konu_listesi"
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: ResourceManager.getString("buttons", "LEVEL_LIST_TITLE")

    Connections {
        target: screen
        function onPositionRequested(row) { sdcKonular.positionViewAtIndex(row, GridView.Contain) }
    }

    Rectangle { anchors.fill: parent; color: "#f5f7fa" }

    Rectangle {
        id: header
        objectName: "header"
        width: parent.width
        height: 64
        color: "#1565c0"
        z: 1

        Label {
            id: lbllang
            objectName: "lbllang"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: settings.left
            anchors.verticalCenter: parent.verticalCenter
            text: screen.langLabel
            color: "white"
            elide: Text.ElideRight
            font.pixelSize: 22
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Image {
            id: settings
            objectName: "settings"
            anchors.right: menuButton.left
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            sourceSize: Qt.size(48, 48)
            source: "images/settings.svg"
            Accessible.role: Accessible.Button
            Accessible.name: ResourceManager.getString("buttons", "SETTINGS")
            Accessible.onPressAction: screen.openSettings()
            TapHandler { onTapped: screen.openSettings() }
        }
        Image {
            id: menuButton
            objectName: "menuButton"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            sourceSize: Qt.size(48, 48)
            source: "images/more.svg"
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: ResourceManager.getString("buttons", "MENU")
            Accessible.onPressAction: screen.openMenu()
            TapHandler { onTapped: screen.openMenu() }
        }
    }

    GridView {
        id: sdcKonular
        objectName: "sdcKonular"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.topMargin: 8
        cellWidth: Math.floor(width / 3)
        cellHeight: 176
        clip: true
        model: screen.levels
        currentIndex: screen.selectedIndex
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        delegate: Qt.createComponent("qrc:/Dorv/listrendir/levellist.qml")
        Accessible.role: Accessible.List
        Accessible.name: ResourceManager.getString("buttons", "LEVEL_LIST_TITLE")

        signal tileTapped(int index)
        signal rowAdded(int index)
        onTileTapped: (index) => screen.tapLevel(index)
        onRowAdded: screen.rowShown()
    }

    // The view menu, opened by the device's menu key or the header's button;
    // made when it first opens (the list's first frame does not show it).
    property Menu viewMenu: null
    function openMenu() {
        if (!viewMenu)
            viewMenu = viewMenuComponent.createObject(screen)
        viewMenu.open()
    }
    Component {
        id: viewMenuComponent
        Menu {
            objectName: "viewMenu"
            x: screen.width - width - 8
            y: header.height - 8
            MenuItem {
                objectName: "changeLang"
                text: ResourceManager.getString("buttons", "MENU_CHANGE_LANG")
                font.pixelSize: 18
                height: 52
                icon.source: "images/language.svg"
                Accessible.name: text
                onTriggered: screen.dildegistir()
            }
            MenuItem {
                objectName: "resetAll"
                text: ResourceManager.getString("buttons", "MENU_RESET_ALL")
                font.pixelSize: 18
                height: 52
                icon.source: "images/reset.svg"
                Accessible.name: text
                onTriggered: screen.resetAll()
            }
        }
    }
    Shortcut {
        sequence: "Menu"
        enabled: screen.StackView.status === StackView.Active
        onActivated: screen.openMenu()
    }
}
