import QtQuick

// The style classes the question widgets set, and what each looks like.
// A class list is a blank-separated string such as "true title".
QtObject {
    readonly property color ink: "#263238"
    readonly property color paper: "#FFFFFF"
    readonly property color line: "#CFD8DC"
    readonly property color mist: "#ECEFF1"
    readonly property color right: "#2E7D32"
    readonly property color rightSoft: "#C8E6C9"
    readonly property color wrong: "#C62828"
    readonly property color wrongSoft: "#FFCDD2"
    readonly property color badge: "#1E88E5"
    readonly property real radius: 10

    function has(classes, name) { return (" " + classes + " ").indexOf(" " + name + " ") >= 0 }

    // Text: "true" green, "false" red; the size classes set the weight.
    function textColor(classes) {
        return has(classes, "true") || has(classes, "dogru") ? right
             : has(classes, "false") || has(classes, "yanlis") ? wrong : ink
    }
    function bold(classes) { return has(classes, "title") }
    // Rows and tiles: "false" and "yanlis" on a red ground, "dogru" on green.
    function fill(classes) {
        return has(classes, "false") || has(classes, "yanlis") ? wrongSoft
             : has(classes, "dogru") ? rightSoft
             : has(classes, "wordPuzzle") ? mist : paper
    }
    function border(classes) {
        return has(classes, "false") || has(classes, "yanlis") ? wrong
             : has(classes, "dogru") ? right : line
    }

    // A text that runs right to left whatever its first letter (Arabic and
    // Hebrew labels showing a Latin word or digits first).
    function yonlu(text, rtl) { return rtl ? "\u202B" + text + "\u202C" : text }
}
