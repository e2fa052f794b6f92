import QtQuick
import Dorv

// Every skin in every state, a page at a time, on a phone-sized window.
Window {
    id: gallery
    width: 405
    height: 720
    visible: true
    color: "#F5F7F8"

    property int page: 0
    property url sampleIcon: "qrc:/Dorv/skins/images/true.svg"
    property url sampleImage: "qrc:/Dorv/skins/images/messagebox.svg"
    property url appFolder: ""

    readonly property var buttonSkins: SkinCatalog.names("button")
    readonly property var pages: [
        buttonSkins.slice(0, 7),
        buttonSkins.slice(7, 14),
        buttonSkins.slice(14),
        SkinCatalog.names("popup").concat(SkinCatalog.names("container")).concat(SkinCatalog.names("image"))
    ]

    // White skins are shown on a tinted cell, as they sit on screens.
    readonly property var onMist: ["ogreticiFooterSkin", "basaal", "ogrenme", "MainTestSkin_bg", "myimageSkin"]

    SkinTheme { id: theme }

    Text {
        id: title
        x: 12; y: 8
        text: gallery.page < 4 ? "Skins " + (gallery.page + 1) + "/4" : "Assets"
        font { family: theme.fontFamily; pixelSize: 18; bold: true }
        color: theme.ink
    }

    Column {
        visible: gallery.page < 4
        anchors { top: title.bottom; topMargin: 6; left: parent.left; right: parent.right; leftMargin: 8; rightMargin: 8 }
        spacing: 4
        Repeater {
            model: gallery.page < 4 ? gallery.pages[gallery.page] : []
            delegate: Column {
                id: row
                required property string modelData
                readonly property var states: SkinCatalog.states(modelData)
                readonly property real cellHeight: gallery.page < 3 ? 72 : 64
                // Buttons are shown at their own size, scaled to fit; containers, popups
                // and images stretch to the cell as they do in a layout.
                readonly property bool isButton: SkinCatalog.kind(modelData) === "button"
                width: parent.width
                spacing: 1
                Text {
                    text: row.modelData + "  (" + SkinCatalog.kind(row.modelData) + ")"
                    font { family: theme.fontFamily; pixelSize: 11 }
                    color: theme.inkSoft
                }
                Row {
                    spacing: 4
                    Repeater {
                        model: row.states
                        delegate: Rectangle {
                            id: cell
                            required property string modelData
                            width: (row.width - 4 * (row.states.length - 1)) / row.states.length
                            height: row.cellHeight
                            radius: 6
                            color: row.modelData === "backwhite" ? theme.primaryDark
                                 : gallery.onMist.indexOf(row.modelData) >= 0 ? theme.mist : "#FFFFFF"
                            border.color: "#E3E7EA"

                            QtObject {
                                id: ctl
                                property bool down: cell.modelData === "down"
                                property bool hovered: cell.modelData === "over"
                                property bool enabled: cell.modelData !== "disabled" && cell.modelData !== "disabledAndClosed"
                                property string text: row.modelData === "mesajKutusu" ? "<b>Well done!</b> Level 3 is open." : "Start"
                                property url icon: gallery.sampleIcon
                                property url source: cell.modelData === "uninitialized" ? "" : gallery.sampleImage
                                property var backgroundColor: "#E6E9EB"
                                property real backgroundAlpha: 1
                                property var palette: ({})
                            }
                            SkinLoader {
                                id: loader
                                skin: row.modelData
                                control: ctl
                                readonly property real fit: item ? Math.min(1, (cell.width - 8) / item.implicitWidth,
                                                                             (cell.height - 16) / item.implicitHeight) : 1
                                width: !row.isButton ? cell.width - 12 : item ? item.implicitWidth : 0
                                height: !row.isButton ? cell.height - 18 : item ? item.implicitHeight : 0
                                scale: row.isButton ? fit : 1
                                anchors { centerIn: parent; verticalCenterOffset: -5 }
                                onLoaded: {
                                    if (cell.modelData === "closed" || cell.modelData === "disabledAndClosed")
                                        item.closed = true
                                    // A picture that loads or fails on cue: the skin looks the same anyway.
                                    if (cell.modelData === "loading")
                                        item.imageStatus = Image.Loading
                                    if (cell.modelData === "invalid")
                                        item.imageStatus = Image.Error
                                }
                            }
                            Text {
                                anchors { bottom: parent.bottom; bottomMargin: 1; horizontalCenter: parent.horizontalCenter }
                                text: cell.modelData + (loader.item && loader.item.skinState !== cell.modelData ? " ≠ " + loader.item.skinState : "")
                                font { family: theme.fontFamily; pixelSize: 9 }
                                color: cell.color == theme.primaryDark ? "#FFFFFF" : theme.inkSoft
                            }
                        }
                    }
                }
            }
        }
    }

    // The generated assets, a sample of each kind.
    Flow {
        visible: gallery.page === 4
        anchors { top: title.bottom; topMargin: 10; left: parent.left; right: parent.right; margins: 10 }
        spacing: 8
        Repeater {
            model: gallery.page === 4 ? [1, 2, 3, 10, 11, 25, 40, 60, 90, 91, 120, 150, 179, 180] : []
            delegate: Image {
                required property int modelData
                width: 64; height: 64
                source: gallery.appFolder + "/assets/levelicons/" + modelData + ".png"
            }
        }
        Repeater {
            model: gallery.page === 4 ? ["video", "learn", "speak", "image", "popquiz", "writing", "degerlendirme"] : []
            delegate: Image {
                required property string modelData
                width: 64; height: 64
                source: gallery.appFolder + "/assets/gameicons/" + modelData + ".png"
            }
        }
        Repeater {
            model: gallery.page === 4 ? 19 : 0
            delegate: Image {
                required property int index
                width: 48; height: 48
                source: gallery.appFolder + "/assets/langicons/" + (index + 1) + ".png"
            }
        }
        Image { width: 64; height: 64; source: gallery.page === 4 ? gallery.appFolder + "/assets/status/medal.png" : "" }
        Image { width: 64; height: 64; source: gallery.page === 4 ? gallery.appFolder + "/assets/status/nomedal.png" : "" }
    }
}
