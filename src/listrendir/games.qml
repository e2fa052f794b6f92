import QtQuick
import QtQuick.Controls

// One step row of the exercise menu: icon, title, progress and a tick once
// done. A closed step is greyed; whether it takes a tap is the menu's rule.
Item {
    id: row
    property string name
    property string title
    property bool isopen
    property url iconSource
    property color bg
    property int oran
    property int total
    property bool done
    property bool tappable
    signal tapped()

    implicitHeight: 76
    opacity: isopen ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: if (tappable) row.tapped()

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        anchors.margins: 5
        radius: 14
        color: row.bg
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "black"
            opacity: tapArea.pressed ? 0.18 : 0
        }
    }
    Image {
        id: icon
        objectName: "icon"
        anchors.left: background.left
        anchors.leftMargin: 10
        anchors.verticalCenter: background.verticalCenter
        width: 52
        height: 52
        sourceSize: Qt.size(104, 104)
        source: row.iconSource
        fillMode: Image.PreserveAspectFit
    }
    Column {
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: succ.left
        anchors.rightMargin: 8
        anchors.verticalCenter: background.verticalCenter
        spacing: 2
        Label {
            objectName: "title"
            width: parent.width
            text: row.title
            color: "white"
            font.pixelSize: 20
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            objectName: "progress"
            text: row.oran + " / " + row.total
            color: "white"
            font.pixelSize: 16
        }
    }
    Rectangle {
        id: succ
        objectName: "succ"
        anchors.right: background.right
        anchors.rightMargin: 12
        anchors.verticalCenter: background.verticalCenter
        width: 36
        height: 36
        radius: 18
        color: "white"
        visible: row.done
        Label {
            anchors.centerIn: parent
            text: "\u2713"
            color: row.bg
            font.pixelSize: 24
            font.bold: true
        }
    }
    MouseArea {
        id: tapArea
        anchors.fill: parent
        enabled: row.tappable
        onClicked: row.tapped()
    }
}
