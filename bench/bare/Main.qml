import QtQuick
import QtQuick.Controls

// The bare window the app's start is compared with: the same size, a StackView.
ApplicationWindow {
    width: 405
    height: 720
    visible: true
    StackView {
        anchors.fill: parent
        initialItem: Item {}
    }
}
