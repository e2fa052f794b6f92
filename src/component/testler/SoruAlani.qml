import QtQuick
import Dorv

// The host area of an exercise screen: it holds the one question widget the
// screen names (`soruView`, `soruFields`), made anew whenever the screen
// announces a new one, and hands each click on the widget back with the
// verdict the widget then holds.
Item {
    id: wrap
    objectName: "wrap"

    // The screen: soruView (empty: no widget), soruFields, soruChanged().
    required property QtObject screen
    readonly property Item widget: loader.item

    signal answered(int cevap)

    Component.onCompleted: show()

    function show() {
        // Cleared first: the same view with new fields is a new widget.
        loader.source = ""
        if (screen.soruView.toString() !== "")
            loader.setSource(screen.soruView, screen.soruFields)
    }

    Connections {
        target: wrap.screen
        function onSoruChanged() { wrap.show() }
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
