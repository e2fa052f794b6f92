import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    width: 405
    height: 720
    visible: true
    title: "dorv"

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
    }
}
