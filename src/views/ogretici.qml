import QtQuick
import QtQuick.Controls
import Dorv

// The tutor: header with the part and the hint symbol, the host area with the
// word cards and the question widget, and the footer with restart, report,
// replay and understood. The class says what the host area holds; the view
// makes the cards and the widget, slides the cards and reports back.
Ogretici {
    id: screen
    objectName: "ogretici"

    StackView.onRemoved: screen.leave()

    Rectangle { anchors.fill: parent; color: "#f4f6f8" }

    Control {
        id: header
        objectName: "header"
        width: parent.width
        height: 72
        background: SkinLoader { skin: "header"; control: header }
        SkinButton {
            id: back
            objectName: "back"
            skin: "backbutton"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            Accessible.name: ResourceManager.getString("buttons", "BACK")
            onClicked: screen.backButton()
        }
        Label {
            objectName: "title"
            anchors.left: back.right
            anchors.leftMargin: 12
            anchors.right: lblpart.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: ResourceManager.getString("buttons", "LETS_BEGIN")
            color: "white"
            font.pixelSize: 22
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            id: lblpart
            objectName: "lblpart"
            anchors.right: hinticon.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: screen.lblpart
            color: "white"
            font.pixelSize: 18
            font.bold: true
        }
        SkinButton {
            id: hinticon
            objectName: "hinticon"
            skin: "footer_button_skin"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            visible: screen.hintShown
            icon.source: "qrc:/Dorv/Alerts/images/hint.svg"
            Accessible.name: ResourceManager.getString("buttons", "A11Y_HINT_PICTURE")
            onClicked: screen.hintTapped()
        }
    }

    // One card on its frame: the frame takes the swipes that the card's own
    // buttons leave, so nothing under the card is touched through it.
    component KartCerceve: Item {
        id: frame
        property int serial
        property var word
        clip: true
        MouseArea {
            id: swipe
            objectName: "swipe"
            anchors.fill: parent
            property real startX
            property real startY
            onPressed: (mouse) => { startX = mouse.x; startY = mouse.y }
            onReleased: (mouse) => {
                const dx = mouse.x - startX
                const dy = mouse.y - startY
                if (Math.abs(dx) < 40 || Math.abs(dx) < Math.abs(dy))
                    return
                if (dx < 0)
                    screen.swipeLeft()
                else
                    screen.swipeRight()
            }
        }
        Loader {
            anchors.fill: parent
            Component.onCompleted: setSource(screen.cardView, {
                item: frame.word,
                mainLang: screen.viewData.mainl,
                learningLang: screen.viewData.learnl })
        }
        // Runs once when the current slide ends at its place.
        property var done: null
        NumberAnimation {
            id: move
            target: frame
            property: "x"
            duration: screen.slideDuration
            onFinished: {
                const f = frame.done
                frame.done = null
                if (f)
                    f()
            }
        }
        function slide(to, done) {
            move.stop()
            frame.done = done
            move.from = frame.x
            move.to = to
            move.start()
        }
    }

    Item {
        id: wrap
        objectName: "wrap"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: footer.top
        anchors.bottomMargin: 8
        x: 8
        width: parent.width - 16
        clip: true

        property Item current: null
        // Every card frame in the area (at most the one coming in and the one leaving).
        property var cards: []

        // The question widget: made anew for each question, under the cards.
        Loader {
            id: question
            objectName: "question"
            anchors.fill: parent
            property int serial: 0
            function reload() {
                source = ""
                serial = screen.questionSerial
                if (screen.questionView.toString() !== "")
                    setSource(screen.questionView, screen.questionFields)
            }
        }
        Connections {
            target: question.item
            ignoreUnknownSignals: true
            function onClicked() { screen.widgetClicked(question.serial, question.item.cevap) }
        }

        Component {
            id: kartComponent
            KartCerceve {}
        }

        function drop(card) {
            wrap.cards = wrap.cards.filter(c => c !== card)
            if (wrap.current === card)
                wrap.current = null
            card.destroy()
        }
        function present() {
            const w = wrap.width
            const forward = screen.cardForward
            const serial = screen.cardSerial
            const previous = wrap.current
            const card = kartComponent.createObject(wrap, {
                objectName: "kart" + serial, serial: serial, word: screen.card,
                x: forward ? w : -w, y: 0, width: w, height: wrap.height, z: 2 })
            wrap.cards = wrap.cards.concat([card])
            wrap.current = card
            card.slide(0, function() { screen.cardArrived(serial) })
            if (previous) {
                previous.z = 1
                previous.slide(forward ? -w : w, function() { wrap.drop(previous) })
            }
        }
        function empty() {
            const all = wrap.cards
            wrap.cards = []
            wrap.current = null
            for (const c of all)
                c.destroy()
        }
        Connections {
            target: screen
            function onCardPresented() { wrap.present() }
            function onHostEmptied() { wrap.empty() }
            function onQuestionChanged() { question.reload() }
        }
    }

    Control {
        id: footer
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 80
        background: Rectangle { color: "white" }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            SkinButton {
                objectName: "restart"
                skin: "footer_button_skin"
                width: 56
                height: 56
                icon.source: "qrc:/Dorv/views/images/reset.svg"
                Accessible.name: ResourceManager.getString("buttons", "RESTART")
                onClicked: screen.restartTapped()
            }
            SkinButton {
                objectName: "report"
                skin: "footer_button_skin"
                width: 56
                height: 56
                icon.source: "qrc:/Dorv/views/images/report.svg"
                Accessible.name: ResourceManager.getString("buttons", "REPORT")
                onClicked: screen.reportTapped()
            }
            SkinButton {
                objectName: "playagain"
                skin: "speaker"
                width: 56
                height: 56
                Accessible.name: ResourceManager.getString("buttons", "PLAY_AGAIN")
                onClicked: screen.playAgain()
            }
            // Shown by nothing yet: a resume from the background hides it.
            SkinButton {
                objectName: "btnReview"
                skin: "footer_button_skin"
                width: 56
                height: 56
                visible: screen.reviewShown
                Accessible.name: ResourceManager.getString("buttons", "REVIEW")
            }
        }
        SkinButton {
            objectName: "btnAnladim"
            skin: "standartbuttonsari"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 56
            visible: screen.anladimShown
            text: ResourceManager.getString("buttons", "UNDERSTOOD")
            onClicked: screen.anladim()
        }
    }
}
