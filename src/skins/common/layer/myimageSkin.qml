import QtQuick
import Dorv

// Fills the image control with its picture; loading, failing or being
// disabled changes nothing.
ImageSkin {
    id: skin
    implicitWidth: bitmap.implicitWidth
    implicitHeight: bitmap.implicitHeight
    state: skinState
    imageStatus: bitmap.status

    Image {
        id: bitmap
        objectName: "bitmap"
        anchors.fill: parent
        source: skin.control && skin.control.source !== undefined ? skin.control.source : ""
    }

    states: [
        State { name: "disabled" },
        State { name: "invalid" },
        State { name: "ready" },
        State { name: "loading" },
        State { name: "uninitialized" }
    ]
}
