import QtQuick
import QtQuick.Controls
import Dorv

Yazma {
    id: screen
    objectName: "yazma"
    StackView.onRemoved: screen.leave()
    SoruDuzeni { screen: screen; titleKey: "WRITING_TEST" }
}
