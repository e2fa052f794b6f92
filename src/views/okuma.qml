import QtQuick
import QtQuick.Controls
import Dorv

Okuma {
    id: screen
    objectName: "okuma"
    StackView.onRemoved: screen.leave()
    SoruDuzeni { screen: screen; titleKey: "READING_TEST" }
}
