import QtQuick
import QtQuick.Shapes
import Dorv

// A tile of the level grid: the level's icon inside its progress ring, its
// number and its title. A closed level is dimmed and locked. A tap goes to
// the grid (tileTapped); each tile tells the grid it was added (rowAdded).
Levellist {
    id: tile
    required level
    required property int index
    readonly property bool current: GridView.isCurrentItem
    objectName: level ? "level_" + level.levelno : ""

    width: GridView.view ? GridView.view.cellWidth : 135
    height: GridView.view ? GridView.view.cellHeight : 176
    Component.onCompleted: if (GridView.view) GridView.view.rowAdded(index)

    Accessible.role: Accessible.Button
    Accessible.name: tile.accessibleName
    Accessible.onPressAction: if (GridView.view) GridView.view.tileTapped(index)

    Item {
        id: yuzdeelp
        objectName: "yuzdeelp"
        width: 100
        height: 100
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        opacity: tile.open ? 1 : 0.45

        Rectangle {
            id: bg
            objectName: "bg"
            anchors.fill: parent
            radius: width / 2
            color: tile.level && tile.level.color !== "" ? Qt.lighter(tile.level.color, 1.75) : "#eceff1"
            border.width: 7
            border.color: tile.current ? "#1e88e5" : "#e0e0e0"
        }
        Shape {
            objectName: "ring"
            anchors.fill: parent
            visible: tile.percent > 0
            ShapePath {
                strokeWidth: 7
                strokeColor: tile.complete ? "#fbc02d" : "#43a047"
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 50
                    centerY: 50
                    radiusX: 46.5
                    radiusY: 46.5
                    startAngle: -90
                    sweepAngle: 3.6 * tile.percent
                }
            }
        }
        Image {
            objectName: "icon"
            anchors.centerIn: parent
            width: 60
            height: 60
            sourceSize: Qt.size(60, 60)
            asynchronous: true
            source: tile.icon
        }
        Image {
            objectName: "lock"
            visible: !tile.open
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 30
            height: 30
            sourceSize: Qt.size(30, 30)
            source: tile.open ? "" : "qrc:/Dorv/skins/images/lock.svg"
        }
    }
    Rectangle {
        anchors.left: yuzdeelp.left
        anchors.top: yuzdeelp.top
        anchors.leftMargin: -6
        width: 34
        height: 34
        radius: 17
        color: tile.open ? "#1565c0" : "#90a4ae"
        Text {
            objectName: "level"
            anchors.centerIn: parent
            text: tile.number
            color: "white"
            font.pixelSize: 16
            font.bold: true
        }
    }
    Text {
        objectName: "title"
        anchors.top: yuzdeelp.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: tile.title
        color: tile.open ? "#263238" : "#78909c"
        font.pixelSize: 16
    }
    TapHandler {
        onTapped: if (tile.GridView.view) tile.GridView.view.tileTapped(tile.index)
    }
}
