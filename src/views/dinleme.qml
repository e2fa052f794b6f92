import QtQuick
import QtQuick.Controls
import Dorv

Dinleme {
    id: screen
    objectName: "dinleme"
    StackView.onRemoved: screen.leave()
    SoruDuzeni { screen: screen; titleKey: "LISTENING_TEST" }
}
