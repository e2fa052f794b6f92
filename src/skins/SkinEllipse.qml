import QtQuick
import QtQuick.Shapes

// An ellipse filling the item, with a top-to-bottom gradient of two colours.
Shape {
    id: ellipse
    property color topColor: "#FFFFFF"
    property color bottomColor: "#FFFFFF"
    property color strokeColor: "transparent"
    property real strokeWidth: 0

    ShapePath {
        strokeColor: ellipse.strokeColor
        strokeWidth: ellipse.strokeWidth
        fillGradient: LinearGradient {
            x1: 0; y1: 0
            x2: 0; y2: ellipse.height
            GradientStop { position: 0; color: ellipse.topColor }
            GradientStop { position: 1; color: ellipse.bottomColor }
        }
        startX: ellipse.width / 2; startY: ellipse.strokeWidth / 2
        PathArc {
            x: ellipse.width / 2; y: ellipse.height - ellipse.strokeWidth / 2
            radiusX: (ellipse.width - ellipse.strokeWidth) / 2; radiusY: (ellipse.height - ellipse.strokeWidth) / 2
            useLargeArc: true
        }
        PathArc {
            x: ellipse.width / 2; y: ellipse.strokeWidth / 2
            radiusX: (ellipse.width - ellipse.strokeWidth) / 2; radiusY: (ellipse.height - ellipse.strokeWidth) / 2
            useLargeArc: true
        }
    }
}
