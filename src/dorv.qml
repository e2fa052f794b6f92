import QtQuick
import QtQuick.Controls
import Dorv

// The application window: the navigator fills it; dialogs open over it.
ApplicationWindow {
    id: window
    required property App app

    width: 405
    height: 720
    visible: true
    title: "dorv"
    color: "white"
    font.family: "Roboto"

    function pushScreen(url, data, immediate) {
        return navigator.push(url, { "viewData": data },
                              immediate ? StackView.Immediate : StackView.PushTransition)
    }
    function clearScreens() {
        navigator.clear(StackView.Immediate)
    }

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        focus: true
        Keys.onReleased: (event) => {
            if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape) {
                event.accepted = true
                window.app.backPressed()
            }
        }
    }
}
