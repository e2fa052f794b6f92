import QtQuick
import QtQuick.Controls
import Dorv

// The application window: the navigator fills it; dialogs open over it.
// The StackView does what the app asks for and tells it what it holds.
ApplicationWindow {
    id: window
    required property App app

    width: 405
    height: 720
    visible: true
    title: "dorv"
    color: "white"
    font.family: "Roboto"

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        focus: true
        Component.onCompleted: window.app.navigator = navigator
        onCurrentItemChanged: window.app.activeScreen = currentItem
        onDepthChanged: window.app.depth = depth
        Keys.onReleased: (event) => {
            if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape) {
                event.accepted = true
                window.app.backPressed()
            }
        }
    }

    Connections {
        target: window.app
        function onPushRequested(url, viewData, immediate) {
            navigator.push(url, { "viewData": viewData },
                           immediate ? StackView.Immediate : StackView.PushTransition)
        }
        function onClearRequested() {
            navigator.clear(StackView.Immediate)
        }
        function onBackKeyRequested() {
            const screen = navigator.currentItem
            if (screen && typeof screen.backKey === "function")
                screen.backKey()
        }
    }
}
