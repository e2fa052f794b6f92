import QtQuick

// The application's wordmark as the header shows it: the name in bold over a
// short yellow bar. The membership header draws it in white on its gradient;
// the dialogs in the header's deep blue on their light box.
Item {
    id: mark
    property color color: "#ffffff"
    // The height of the name's letters drives the whole mark.
    property real letterHeight: 40

    implicitWidth: Math.max(name.implicitWidth, bar.width)
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Graphic
    Accessible.name: name.text

    Column {
        id: column
        anchors.centerIn: parent
        spacing: mark.letterHeight * 0.1
        Text {
            id: name
            anchors.horizontalCenter: parent.horizontalCenter
            text: "dorv"
            color: mark.color
            font.family: "Roboto"
            font.pixelSize: mark.letterHeight
            font.bold: true
        }
        Rectangle {
            id: bar
            anchors.horizontalCenter: parent.horizontalCenter
            width: name.implicitWidth * 0.9
            height: Math.max(3, mark.letterHeight * 0.08)
            radius: height / 2
            color: "#ffd54f"
        }
    }
}
