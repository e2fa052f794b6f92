import QtQuick
import Dorv

// The skin of the message dialogs. Use it as a Popup's background:
//
//     Popup {
//         id: dialog
//         property var backgroundColor: "#E0E0E0"  // leave undefined: no box
//         property real backgroundAlpha: 1         // 0: a transparent box
//         background: SkinLoader { skin: "skinablepopupcontainerskin"; control: dialog }
//     }
//
// The popup's contentItem is the content area over the background. The
// skin dims to 0.5 when the dialog is disabled and fades its chrome out when
// the dialog closes (aboutToHide) and in when it opens (aboutToShow).
PopupSkin {
    id: skin
    implicitWidth: 320
    implicitHeight: 240
    state: skinState

    SkinTheme { id: theme }

    Item {
        id: chrome
        objectName: "chrome"
        anchors.fill: parent

        Rectangle {
            id: background
            objectName: "background"
            anchors.fill: parent
            visible: skin.backgroundShown
            radius: theme.radius
            color: "transparent"

            Rectangle {
                id: bgFill
                objectName: "bgFill"
                anchors.fill: parent
                radius: parent.radius
                color: skin.fillColor
                opacity: skin.fillOpacity
            }
        }
    }

    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State { name: "closed"; PropertyChanges { target: chrome; visible: false; opacity: 0 } },
        State { name: "disabledAndClosed"; PropertyChanges { target: chrome; visible: false; opacity: 0 } }
    ]
    transitions: [
        Transition {
            from: "normal"; to: "closed"
            SequentialAnimation {
                NumberAnimation { target: chrome; property: "opacity"; duration: 150 }
                PropertyAction { target: chrome; property: "visible" }
            }
        },
        Transition {
            from: "closed"; to: "normal"
            SequentialAnimation {
                PropertyAction { target: chrome; property: "visible" }
                NumberAnimation { target: chrome; property: "opacity"; duration: 150 }
            }
        },
        Transition {
            from: "disabled"; to: "disabledAndClosed"
            SequentialAnimation {
                NumberAnimation { target: chrome; property: "opacity"; duration: 150 }
                PropertyAction { target: chrome; property: "visible" }
            }
        },
        Transition {
            from: "disabledAndClosed"; to: "disabled"
            SequentialAnimation {
                PropertyAction { target: chrome; property: "visible" }
                NumberAnimation { target: chrome; property: "opacity"; duration: 150 }
            }
        }
    ]
}
