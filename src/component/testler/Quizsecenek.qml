import QtQuick
import QtQuick.Templates as T
import Dorv

// One option row: the number on its badge and the option's text.
T.AbstractButton {
    id: row
    required property QuizsecenekData secenek
    required property PopQuizWidget quiz
    property SoruStilleri stiller: SoruStilleri {}

    objectName: "quizsecenek" + secenek.number
    enabled: secenek.enabled
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: secenek.number + ". " + secenek.text
    onClicked: quiz.sec(secenek)

    background: Rectangle {
        objectName: "rowBackground"
        radius: row.stiller.radius
        color: row.stiller.fill(row.secenek.rowStil)
        border { color: row.stiller.border(row.secenek.rowStil); width: row.secenek.rowStil ? 2 : 1 }
        opacity: row.down ? 0.8 : 1
    }
    contentItem: Item {
        // Right to left for Arabic and Hebrew: the badge on the right, the text from the right.
        LayoutMirroring.enabled: row.quiz.rtl
        LayoutMirroring.childrenInherit: true
        Rectangle {
            id: badge
            anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 8 }
            width: Math.min(44, parent.height - 8); height: width
            radius: width / 2
            color: row.stiller.badge
            Text {
                objectName: "number"
                anchors.centerIn: parent
                text: row.secenek.number
                color: "white"
                font { pixelSize: 18; bold: true }
            }
        }
        Text {
            objectName: "secenek"
            anchors { left: badge.right; right: parent.right; top: parent.top; bottom: parent.bottom
                      leftMargin: 10; rightMargin: 10 }
            text: row.stiller.yonlu(row.secenek.text, row.quiz.rtl)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            font.family: row.quiz.fontFamily || Qt.application.font.family
            font.pixelSize: row.secenek.fontSize
            font.bold: row.stiller.bold(row.secenek.stil)
            color: row.stiller.textColor(row.secenek.stil || row.secenek.rowStil)
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: 10
            elide: Text.ElideNone
        }
    }
}
