import QtQuick
import Dorv

// Draws nothing: the button is a transparent hit area over a picture of the
// layout. Cached like the other bitmap skins.
ButtonSkin {
    id: skin
    implicitWidth: 200
    implicitHeight: 56
    state: skinState
    layer.enabled: true

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]
}
