import QtQuick
import Dorv

// "Add a learner": the new-user picture beside the label; pressed, the
// picture's pressed variant.
ButtonSkin {
    id: skin
    implicitWidth: 220
    implicitHeight: 64
    state: skinState

    SkinTheme { id: theme }

    Image {
        id: picture
        objectName: "icon"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: parent.height; height: parent.height
        source: theme.picture("newuser")
        sourceSize: Qt.size(128, 128)
    }
    SkinLabel {
        objectName: "label"
        anchors { left: picture.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignLeft
        text: skin.text
        color: theme.ink
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: picture; source: theme.picture("newuser_down") } },
        State { name: "disabled" }
    ]
}
