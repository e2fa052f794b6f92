import QtQuick

// The one palette and the shared measures of every skin, so the set reads as one.
QtObject {
    readonly property color ink: "#263238"
    readonly property color inkSoft: "#546E7A"
    readonly property color paper: "#FFFFFF"
    readonly property color mist: "#ECEFF1"
    readonly property color line: "#CFD8DC"
    readonly property color primary: "#1E88E5"
    readonly property color primaryDark: "#1565C0"
    readonly property color primaryLight: "#64B5F6"
    readonly property color accent: "#FF5533"
    readonly property color accentLight: "#FF8A65"
    readonly property color sun: "#FFC928"
    readonly property color sunDark: "#E0A800"
    readonly property color brown: "#8D5A3B"
    readonly property color social: "#3F5EA8"
    readonly property color leaf: "#2EB872"
    readonly property color leafDark: "#1F8F57"
    readonly property color berry: "#E5484D"
    readonly property color night: "#1F1F1F"
    readonly property color headerText: "#FFFFFF"

    readonly property real radius: 14
    readonly property real shadowOffset: 4
    readonly property int fade: 90
    readonly property string fontFamily: "Roboto"
    readonly property int fontSize: 17

    function picture(name) { return "qrc:/Dorv/skins/images/" + name + ".svg" }
}
