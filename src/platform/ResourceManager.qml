pragma Singleton
import QtQml
import Dorv

// The interface texts for the views. A binding that calls getString() reads
// the locale chain too, so it is evaluated again when the locale changes.
QtObject {
    readonly property var localeChain: Bundles.localeChain

    function getString(bundle, key, params) {
        void Bundles.localeChain // read, so that the calling binding depends on it
        return Bundles.getString(bundle, key, params === undefined ? [] : params)
    }
}
