import QtQuick
import QtQuick.Controls
import Dorv

Degerlendirme {
    id: screen
    objectName: "degerlendirme"
    StackView.onRemoved: screen.leave()
    SoruDuzeni { screen: screen; titleKey: "MAKE_TEST" }
}
