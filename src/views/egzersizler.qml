import QtQuick
import QtQuick.Controls
import Dorv

// The exercise menu of one level: header with title, icon and percentage,
// then the chain of steps. The menu opens from the header or the menu key.
Egzersizler {
    id: screen
    objectName: "egzersizler"
    focus: true
    Keys.onMenuPressed: viewMenu.open()
    StackView.onActivated: screen.activated()

    Rectangle { anchors.fill: parent; color: "#f4f6f8" }

    Control {
        id: header
        objectName: "header"
        width: parent.width
        height: 112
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
        Image {
            id: levelIcon
            objectName: "icon"
            anchors.left: back.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            sourceSize: Qt.size(128, 128)
            source: screen.icon
            fillMode: Image.PreserveAspectFit
        }
        Label {
            objectName: "konu"
            anchors.left: levelIcon.right
            anchors.leftMargin: 10
            anchors.right: ring.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: screen.konu
            color: "white"
            font.pixelSize: 22
            font.bold: true
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Rectangle {
            id: ring
            objectName: "yuzdeelp"
            anchors.right: anamenu.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            radius: 32
            color: "transparent"
            border.color: "white"
            border.width: 4
            Label {
                objectName: "levelyuzde"
                anchors.centerIn: parent
                text: screen.levelyuzde
                color: "white"
                font.pixelSize: 18
                font.bold: true
            }
        }
        Item {
            id: anamenu
            objectName: "anamenu"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: ResourceManager.getString("buttons", "MENU")
            Column {
                anchors.centerIn: parent
                spacing: 5
                Repeater {
                    model: 3
                    Rectangle { width: 26; height: 4; radius: 2; color: "white" }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: viewMenu.open() }
        }
    }

    ListView {
        id: lstgames
        objectName: "lstgames"
        anchors.top: header.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        clip: true
        visible: screen.words !== Egzersizler.Failed
        enabled: screen.stepsEnabled
        opacity: enabled ? 1 : 0.6
        model: screen.steps
        delegate: Loader {
            required property int index
            required property string name
            required property string titleKey
            required property bool isopen
            required property url icon
            required property string bg
            required property int oran
            required property int total
            required property bool done
            required property bool tappable
            objectName: "step_" + name
            width: ListView.view.width
            height: 80
            source: "qrc:/Dorv/listrendir/games.qml"
            onLoaded: {
                item.name = Qt.binding(() => name)
                item.title = Qt.binding(() => ResourceManager.getString("buttons", titleKey))
                item.isopen = Qt.binding(() => isopen)
                item.iconSource = Qt.binding(() => icon)
                item.bg = Qt.binding(() => bg)
                item.oran = Qt.binding(() => oran)
                item.total = Qt.binding(() => total)
                item.done = Qt.binding(() => done)
                item.tappable = Qt.binding(() => tappable)
            }
            Connections {
                target: item
                function onTapped() { screen.tap(index) }
            }
        }
    }

    // The first visit's words are being made.
    Column {
        objectName: "building"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        visible: screen.words === Egzersizler.Building || screen.words === Egzersizler.Checking
        BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
        Label {
            text: ResourceManager.getString("alerts", "WORDS_PREPARING")
            font.pixelSize: 16
        }
    }

    // The words could not be made: say so and offer a way on.
    Column {
        objectName: "wordsFailed"
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16
        visible: screen.words === Egzersizler.Failed
        Label {
            objectName: "failedText"
            width: parent.width
            text: ResourceManager.getString("alerts", "WORDS_NOT_READY")
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 18
        }
        SkinButton {
            objectName: "retry"
            skin: "standartButton"
            width: parent.width
            height: 56
            text: ResourceManager.getString("buttons", "AGAIN")
            Accessible.name: text
            onClicked: screen.retryWords()
        }
        SkinButton {
            objectName: "toLevels"
            skin: "standartButton"
            width: parent.width
            height: 56
            text: ResourceManager.getString("buttons", "LEVEL_LIST")
            Accessible.name: text
            onClicked: screen.showLevelList()
        }
    }

    Menu {
        id: viewMenu
        objectName: "menu"
        x: screen.width - width - 8
        y: 8
        MenuItem {
            objectName: "kesif"
            height: 48
            text: ResourceManager.getString("buttons", "WORD_RESULTS")
            font.pixelSize: 18
            onTriggered: screen.showWordResults()
        }
        MenuItem {
            objectName: "konular"
            height: 48
            text: ResourceManager.getString("buttons", "LEVEL_LIST")
            font.pixelSize: 18
            onTriggered: screen.showLevelList()
        }
        MenuItem {
            objectName: "sozluk"
            text: ResourceManager.getString("buttons", "DICTIONARY")
            font.pixelSize: 18
            visible: screen.dictionaryAvailable
            height: visible ? 48 : 0
            onTriggered: screen.showDictionary()
        }
        MenuItem {
            objectName: "exit"
            height: 48
            text: ResourceManager.getString("buttons", "EXIT")
            font.pixelSize: 18
            onTriggered: screen.exitApplication()
        }
    }
}
