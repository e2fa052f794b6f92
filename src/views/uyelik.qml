import QtQuick
import QtQuick.Controls
import Dorv

// The membership screen's view: header logo, information panel and the page
// area. Each row of the screen's pages is one page, made here with the visit's
// flow; the slides are the view's own.
Uyelik {
    id: screen
    objectName: "uyelik"
    property string title: "MemberShip"
    width: parent ? parent.width : 405
    height: parent ? parent.height : 720
    focus: true

    StackView.onRemoved: screen.leave()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2b7bb9" }
            GradientStop { position: 1.0; color: "#15476e" }
        }
    }

    Item {
        id: logoItem
        objectName: "logo"
        width: parent.width
        height: parent.height * 0.22
        visible: screen.logoShown
        Column {
            anchors.centerIn: parent
            spacing: 4
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "dorv"
                color: "white"
                font.pixelSize: logoItem.height * 0.38
                font.bold: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: logoItem.width * 0.3
                height: 3
                radius: 1.5
                color: "#ffd54f"
            }
        }
    }

    Item {
        id: infoItem
        objectName: "infoPanel"
        x: screen.infoPanelOut ? -3000 : 0
        y: parent.height * 0.22
        width: parent.width
        height: parent.height * 0.12
        visible: screen.infoPanelShown
        Behavior on x {
            NumberAnimation { duration: screen.slideDuration; easing.type: Easing.OutBounce }
        }
        Text {
            anchors.fill: parent
            anchors.margins: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: "#ffffff"
            font.pixelSize: Math.max(16, screen.height * 0.024)
            text: ResourceManager.getString("buttons", "MEMBERSHIP_TAGLINE")
        }
    }

    Item {
        id: wrapperItem
        objectName: "wrapper"
        anchors.fill: parent

        Repeater {
            model: screen.pages
            delegate: Loader {
                id: slot
                required property url pageUrl
                required property int serial
                required property int place
                required property bool leaving
                readonly property bool first: place === MembershipPages.First

                // The first page: 70% by 50% of the view, centred across, its
                // centre 10% of the height below the view's centre. The others
                // fill the view and come in from the left.
                width: first ? screen.width * 0.7 : screen.width
                height: first ? screen.height * 0.5 : screen.height
                y: first ? screen.height * 0.6 - height / 2 : 0
                x: first ? (screen.width - width) / 2 : -3000

                states: [
                    State {
                        name: "shown"
                        when: !slot.first && !slot.leaving && slot.status === Loader.Ready
                        PropertyChanges { target: slot; x: 0 }
                    },
                    State {
                        name: "leaving"
                        when: slot.leaving
                        PropertyChanges { target: slot; x: 3000 }
                    }
                ]
                transitions: [
                    Transition {
                        to: "shown"
                        SequentialAnimation {
                            NumberAnimation {
                                property: "x"
                                duration: screen.slideDuration
                                easing.type: Easing.InOutElastic
                            }
                            ScriptAction { script: screen.slideFinished(slot.serial) }
                        }
                    },
                    Transition {
                        to: "leaving"
                        NumberAnimation {
                            property: "x"
                            duration: screen.slideDuration
                            easing.type: Easing.InOutElastic
                        }
                    }
                ]

                Component.onCompleted: setSource(pageUrl, { "flow": screen.flow })
                onLoaded: screen.pageLoaded(serial, item)
            }
        }
    }
}
