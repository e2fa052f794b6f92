import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dorv

// The settings dialog over the whole screen: header with close, the
// learner's facts, the sound switch, the password row of an e-mail account
// and the three actions.
Popup {
    id: popup
    required property Ayarlar dialog

    objectName: "ayarlar"
    width: dialog.screenSize.width
    height: dialog.screenSize.height
    x: 0
    y: 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Item {}
    background: Rectangle { color: "#fafafa" }

    // A caption over its value.
    component Fact: Column {
        property alias caption: cap.text
        property alias value: val.text
        property alias valueName: val.objectName
        width: parent.width
        spacing: 2
        Label {
            id: cap
            width: parent.width
            color: "#607d8b"
            font.pixelSize: 16
            Accessible.ignored: true
        }
        Label {
            id: val
            width: parent.width
            color: "#15476e"
            font.pixelSize: 18
            font.bold: true
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: cap.text + ": " + text
            // An account without this fact shows a dash, not a gap.
            Text {
                visible: val.text === ""
                text: "\u2014"
                color: "#90a4ae"
                font.pixelSize: 18
                Accessible.ignored: true
            }
        }
    }

    contentItem: Item {
        Rectangle {
            id: head
            width: parent.width
            height: 64
            color: "#1565c0"
            Label {
                objectName: "title"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: btnclose.left
                anchors.verticalCenter: parent.verticalCenter
                text: ResourceManager.getString("buttons", "SETTINGS")
                color: "white"
                font.pixelSize: 22
                font.bold: true
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            SkinButton {
                id: btnclose
                objectName: "btnclose"
                skin: "closeButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                Accessible.name: ResourceManager.getString("buttons", "A11Y_CLOSE")
                onClicked: popup.dialog.closePressed()
            }
        }

        Flickable {
            anchors.top: head.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: body.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: body
                x: 20
                y: 16
                width: parent.width - 40
                spacing: 14

                Fact {
                    caption: ResourceManager.getString("buttons", "LBL_NAME")
                    value: popup.dialog.userName
                    valueName: "lblName"
                }
                Fact {
                    caption: ResourceManager.getString("buttons", "HINT_EMAIL")
                    value: popup.dialog.email
                    valueName: "lblEmail"
                }
                Fact {
                    caption: ResourceManager.getString("buttons", "LBL_USER_CODE")
                    value: popup.dialog.userCode
                    valueName: "lblUserCode"
                }
                Fact {
                    caption: ResourceManager.getString("buttons", "LBL_MAIN_LANGUAGE")
                    value: popup.dialog.mainLanguage
                    valueName: "lblMainLanguage"
                }
                Fact {
                    caption: ResourceManager.getString("buttons", "LBL_LEARNING_LANGUAGE")
                    value: popup.dialog.learningLanguage
                    valueName: "lblLearningLanguage"
                }

                RowLayout {
                    width: parent.width
                    height: 48
                    Label {
                        id: soundLabel
                        text: ResourceManager.getString("buttons", "ANSWER_SOUNDS")
                        color: "#263238"
                        font.pixelSize: 18
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                    Switch {
                        id: alertSounds
                        objectName: "alertSounds"
                        Layout.preferredHeight: 48
                        Layout.preferredWidth: 72
                        checked: popup.dialog.alertSounds
                        indicator: Rectangle {
                            x: alertSounds.leftPadding
                            anchors.verticalCenter: parent.verticalCenter
                            width: 52
                            height: 28
                            radius: 14
                            color: alertSounds.checked ? "#1565c0" : "#b0bec5"
                            Rectangle {
                                x: alertSounds.checked ? parent.width - width - 2 : 2
                                anchors.verticalCenter: parent.verticalCenter
                                width: 24
                                height: 24
                                radius: 12
                                color: "white"
                                Behavior on x { NumberAnimation { duration: 120 } }
                            }
                        }
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: soundLabel.text
                        onToggled: {
                            popup.dialog.setAlertSounds(checked)
                            // The dialog's state decides, also when the change was refused.
                            checked = Qt.binding(function() { return popup.dialog.alertSounds })
                        }
                    }
                }

                // Only an e-mail account has a password to change.
                RowLayout {
                    id: parola
                    objectName: "parola"
                    visible: popup.dialog.hasPassword
                    width: parent.width
                    height: visible ? 56 : 0
                    spacing: 8
                    Loader {
                        id: passContainer
                        objectName: "passContainer"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 48
                        active: parola.visible
                        // Idle: the caption; editing: a new field, gone with its text when the row is idle again.
                        sourceComponent: popup.dialog.editingPassword ? changePass : lblPass
                    }
                    SkinButton {
                        id: btnChangePassword
                        objectName: "btnChangePassword"
                        skin: "standartButton"
                        Layout.preferredWidth: 56
                        Layout.preferredHeight: 48
                        enabled: !popup.dialog.passwordBusy
                        icon.source: popup.dialog.editingPassword ? "qrc:/Dorv/Alerts/images/true.svg" : "qrc:/Dorv/Alerts/images/edit.svg"
                        Accessible.name: ResourceManager.getString("buttons", popup.dialog.editingPassword
                                                                   ? "A11Y_SAVE_PASSWORD" : "LBL_CHANGE_PASSWORD")
                        onClicked: popup.dialog.changePasswordPressed(popup.dialog.editingPassword && passContainer.item
                                                                      ? passContainer.item.text : "")
                    }
                    Component {
                        id: lblPass
                        Label {
                            objectName: "lblPass"
                            text: ResourceManager.getString("buttons", "LBL_CHANGE_PASSWORD")
                            color: "#263238"
                            font.pixelSize: 18
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                    Component {
                        id: changePass
                        TextField {
                            objectName: "changePass"
                            font.pixelSize: 16
                            placeholderText: ResourceManager.getString("buttons", "NEW_PASSWORD")
                            echoMode: TextInput.Password
                            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                                              | Qt.ImhNoAutoUppercase
                            focus: true
                            Component.onCompleted: forceActiveFocus()
                            Accessible.role: Accessible.EditableText
                            Accessible.passwordEdit: true
                            Accessible.name: placeholderText
                            onAccepted: btnChangePassword.clicked()
                        }
                    }
                }

                Item { width: 1; height: 4 }

                SkinButton {
                    objectName: "btnChangeLang"
                    skin: "standartButton"
                    width: parent.width
                    height: 52
                    text: ResourceManager.getString("buttons", "MENU_CHANGE_LANG")
                    icon.source: "qrc:/Dorv/views/images/language.svg"
                    onClicked: popup.dialog.changeLanguage()
                }
                SkinButton {
                    objectName: "btnContact"
                    skin: "standartButton"
                    width: parent.width
                    height: 52
                    text: ResourceManager.getString("buttons", "CONTACT_US")
                    onClicked: popup.dialog.contact()
                }
                SkinButton {
                    objectName: "btnreset"
                    skin: "standartButton"
                    width: parent.width
                    height: 52
                    text: ResourceManager.getString("buttons", "MENU_RESET_ALL")
                    icon.source: "qrc:/Dorv/views/images/reset.svg"
                    onClicked: popup.dialog.resetAll()
                }
            }
        }
    }
}
