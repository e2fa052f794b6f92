import QtQuick

// The label of a skin: one font for the whole set.
Text {
    font.family: "Roboto"
    font.pixelSize: 17
    font.bold: true
    color: "#FFFFFF"
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
