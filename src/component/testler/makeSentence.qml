import QtQuick
import QtQuick.Templates as T
import Dorv

// The building question: the prompt (kind "word"), the target area and the
// source area of four columns each, laid out from the right for Arabic and Hebrew.
MakeSentenceWidget {
    id: quiz
    objectName: "makeSentence"
    width: 405
    height: 620
    property SoruStilleri stiller: SoruStilleri {}
    readonly property real tileWidth: width / 4.2
    readonly property real tileHeight: height / 10
    readonly property real gap: (width - 4 * tileWidth) / 5

    component Tas: T.AbstractButton {
        id: tas
        required property ParcaData parca
        objectName: "tile"
        width: quiz.tileWidth
        height: quiz.tileHeight
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: parca.text
        onClicked: quiz.dokun(parca)
        background: Rectangle {
            radius: 8
            color: quiz.stiller.fill(tas.parca.stil)
            border { color: quiz.stiller.border(tas.parca.stil); width: tas.parca.stil === "lblStyle" ? 1 : 2 }
            opacity: tas.down ? 0.8 : 1
        }
        contentItem: Text {
            objectName: "tileText"
            text: tas.parca.text
            textFormat: Text.PlainText
            font.family: quiz.fontFamily || Qt.application.font.family
            font.pixelSize: quiz.tileFontSize
            color: quiz.stiller.textColor(tas.parca.stil)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A word longer than its tile, or a script with tall lines, shrinks rather than being cut.
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            leftPadding: 2
            rightPadding: 2
        }
    }

    component Alan: Rectangle {
        id: alan
        property alias model: repeater.model
        property real minimumHeight
        // "wordPuzzle": both tile areas.
        color: quiz.stiller.fill("wordPuzzle")
        radius: 10
        x: quiz.gap / 2
        width: quiz.width - quiz.gap
        height: Math.max(minimumHeight, grid.height + quiz.gap)
        Grid {
            id: grid
            objectName: "grid"
            x: quiz.gap / 2
            y: quiz.gap / 2
            // Four whole columns, so a short row starts at the reading side.
            width: 4 * quiz.tileWidth + 3 * quiz.gap
            columns: 4
            spacing: quiz.gap
            layoutDirection: quiz.rtl ? Qt.RightToLeft : Qt.LeftToRight
            Repeater {
                id: repeater
                delegate: Tas {
                    required property QtObject nesne
                    parca: nesne
                }
            }
        }
    }

    MouseArea {
        objectName: "zemin"
        anchors.fill: parent
        onClicked: quiz.tap()
    }

    Text {
        objectName: "prompt"
        visible: quiz.kelime
        y: quiz.height / 30
        width: quiz.width
        height: quiz.height / 10
        text: quiz.stiller.yonlu(quiz.prompt, quiz.rtl)
        textFormat: Text.PlainText
        font.family: quiz.fontFamily || Qt.application.font.family
        font.pixelSize: quiz.promptFontSize
        color: quiz.stiller.ink
        horizontalAlignment: quiz.rtl ? Text.AlignRight : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: 10
        leftPadding: quiz.gap
        rightPadding: quiz.gap
    }

    Alan {
        objectName: "hedef"
        y: quiz.kelime ? quiz.height / 5 : 0
        minimumHeight: quiz.height * (quiz.kelime ? 0.2 : 0.4)
        model: quiz.hedef
    }

    Alan {
        objectName: "kaynak"
        y: quiz.height - height
        minimumHeight: quiz.tileHeight + quiz.gap
        model: quiz.kaynak
    }
}
