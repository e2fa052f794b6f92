import QtQuick
import Dorv

// The host area of an exercise screen: it holds the one question widget the
// screen names, made anew whenever the screen moves `serial` on, and hands
// each click on the widget back with the verdict the widget then holds.
Item {
    id: wrap
    objectName: "wrap"

    // The widget's view and the fields set on it; an empty view leaves the area empty.
    property url view
    property var fields: ({})
    property int serial: 0
    readonly property Item widget: loader.item

    signal answered(int cevap)

    onSerialChanged: show()
    Component.onCompleted: show()

    function show() {
        // Cleared first: the same view with new fields is a new widget.
        loader.source = ""
        if (view.toString() !== "")
            loader.setSource(view, fields)
    }

    Loader {
        id: loader
        anchors.fill: parent
    }
    Connections {
        target: loader.item
        function onClicked() { wrap.answered(loader.item.cevap) }
    }
}
