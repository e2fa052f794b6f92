import QtQuick

// A soft drop shadow from plain rectangles (effects don't draw offscreen):
// two offset layers give the blur.
Item {
    id: shadow
    property real radius: 14
    property real offset: 4
    property color color: "#000000"

    Rectangle {
        x: 0; y: shadow.offset
        width: shadow.width; height: shadow.height
        radius: shadow.radius
        color: shadow.color
        opacity: 0.10
    }
    Rectangle {
        x: 1; y: shadow.offset / 2
        width: shadow.width - 2; height: shadow.height
        radius: shadow.radius
        color: shadow.color
        opacity: 0.16
    }
}
