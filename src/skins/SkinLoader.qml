import QtQuick
import Dorv

// Loads the skin named `skin` and hands it the control it draws.
Loader {
    id: loader
    property string skin
    property QtObject control

    source: SkinCatalog.url(skin)
    onLoaded: item.control = Qt.binding(() => loader.control)
}
