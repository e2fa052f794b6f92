import QtQuick
import Dorv

// Loads the skin named `skin` and binds the state of the control it draws
// into it: enabled for every skin; down, hovered, text and icon for button
// skins; the style properties and the opening and closing for popup skins.
Loader {
    id: loader
    property string skin
    property QtObject control
    readonly property string kind: SkinCatalog.kind(skin)

    source: SkinCatalog.url(skin)
    onLoaded: {
        item.control = Qt.binding(() => loader.control)
        item.controlEnabled = Qt.binding(() => !loader.control || loader.control.enabled !== false)
        if (kind === "button") {
            item.down = Qt.binding(() => !!loader.control
                                   && !!(loader.control.down !== undefined ? loader.control.down : loader.control.pressed))
            item.hovered = Qt.binding(() => !!loader.control && !!loader.control.hovered)
            item.text = Qt.binding(() => loader.control && loader.control.text !== undefined ? loader.control.text : "")
            item.iconSource = Qt.binding(() => {
                const icon = loader.control ? loader.control.icon : undefined
                // A button's icon group, or a plain address on a stand-in control.
                return !icon ? "" : icon.source !== undefined ? icon.source : icon
            })
        } else if (kind === "popup") {
            item.backgroundColor = Qt.binding(() => loader.control ? loader.control.backgroundColor : undefined)
            item.backgroundAlpha = Qt.binding(() => loader.control && loader.control.backgroundAlpha !== undefined
                                              ? loader.control.backgroundAlpha : 1)
        }
    }

    Connections {
        target: loader.kind === "popup" ? loader.control : null
        ignoreUnknownSignals: true
        function onAboutToShow() { if (loader.item) loader.item.closed = false }
        function onAboutToHide() { if (loader.item) loader.item.closed = true }
    }
}
