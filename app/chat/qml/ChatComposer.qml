import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.Navigation
import Orvane.Chat

// The bottom panel of a conversation: the message being answered, the last error, the progress of a picture
// being prepared, the share menu's "+", the photo button, the growing text field with its send button, and
// the counter once the draft nears its limit. A photo or GIF picked from the desktop's chooser is sent at
// once. Return sends, as the send button does, and Shift+Return adds a line. Its tints are of the palette's
// text colour, so they show on a light palette too.
Rectangle {
    id: composer

    required property ChatScreen screen

    implicitHeight: rows.implicitHeight
    color: Qt.alpha(Theme.panel, 0.92)

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Qt.alpha(Theme.text, 0.08)
    }
    ColumnLayout {
        id: rows

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        Rectangle {
            objectName: "chat.replyBanner"
            Layout.fillWidth: true
            visible: composer.screen.replying
            implicitHeight: banner.implicitHeight + 12
            color: Qt.alpha(Theme.text, 0.05)

            RowLayout {
                id: banner

                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 8

                Rectangle {
                    Layout.fillHeight: true
                    Layout.topMargin: 6
                    Layout.bottomMargin: 6
                    implicitWidth: 3
                    radius: 2
                    color: Theme.accent
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    Layout.bottomMargin: 6
                    spacing: 1

                    OText {
                        text: composer.screen.replyingText
                        font.pixelSize: 9
                        font.weight: Font.Black
                        color: Theme.accent
                    }
                    OText {
                        objectName: "chat.replyQuote"
                        Layout.fillWidth: true
                        text: composer.screen.replyQuote
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        color: Qt.alpha(Theme.text, 0.55)
                    }
                }
                ButtonBase {
                    id: cancelReply

                    objectName: "chat.cancelReply"
                    implicitWidth: 32
                    implicitHeight: 32
                    focusPolicy: Qt.StrongFocus
                    text: composer.screen.cancelReplyText
                    Accessible.role: Accessible.Button
                    Accessible.name: cancelReply.text
                    onClicked: composer.screen.cancelReply()
                    contentItem: Symbol {
                        name: "xmark.circle.fill"
                        size: 18
                        color: Qt.alpha(Theme.text, 0.55)
                    }
                    background: Item {
                        FocusRing {
                            visible: cancelReply.visualFocus
                        }
                    }
                }
            }
        }
        OText {
            objectName: "chat.error"
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.topMargin: 6
            visible: composer.screen.error !== ""
            text: composer.screen.error
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: StandardColors.orange
            Accessible.role: Accessible.AlertMessage
            Accessible.name: composer.screen.error
        }
        RowLayout {
            objectName: "chat.preparing"
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.topMargin: 6
            visible: composer.screen.attaching
            spacing: 8
            Accessible.role: Accessible.StatusBar
            Accessible.name: composer.screen.preparingText

            Basic.BusyIndicator {
                running: composer.screen.attaching && !Motion.reduceMotion
                implicitWidth: 18
                implicitHeight: 18
                palette.dark: StandardColors.white
                Accessible.ignored: true
            }
            OText {
                Layout.fillWidth: true
                text: composer.screen.preparingText
                font.pixelSize: 11
                color: Qt.alpha(Theme.text, 0.55)
                Accessible.ignored: true
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 8

            ButtonBase {
                id: share

                objectName: "chat.share"
                Layout.alignment: Qt.AlignBottom
                implicitWidth: 42
                implicitHeight: 42
                focusPolicy: Qt.StrongFocus
                text: composer.screen.sharing.menuLabel
                onClicked: {
                    const at = share.mapToItem(null, 0, 0);
                    composer.screen.sharing.menu.openAt(at.x, at.y);
                }
                contentItem: Symbol {
                    name: "plus"
                    size: 17
                    color: Theme.accent
                }
                background: Rectangle {
                    radius: 21
                    color: Qt.alpha(Theme.text, 0.06)

                    FocusRing {
                        visible: share.visualFocus
                        innerRadius: 21
                    }
                }
            }
            ButtonBase {
                id: photo

                objectName: "chat.photo"
                Layout.alignment: Qt.AlignBottom
                implicitWidth: 42
                implicitHeight: 42
                focusPolicy: Qt.StrongFocus
                enabled: composer.screen.signedIn
                text: composer.screen.photoText
                Accessible.role: Accessible.Button
                Accessible.name: photo.text
                onClicked: picker.open()
                contentItem: Symbol {
                    name: "photo.on.rectangle.angled"
                    size: 19
                    font.weight: Font.DemiBold
                    color: photo.enabled ? Theme.accent : Qt.alpha(Theme.text, 0.25)
                }
                background: Rectangle {
                    radius: 21
                    color: Qt.alpha(Theme.text, 0.06)

                    FocusRing {
                        visible: photo.visualFocus
                        innerRadius: 21
                    }
                }
            }
            Basic.ScrollView {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                // One line to five, then it scrolls.
                Layout.preferredHeight: Math.min(field.implicitHeight, 18 + field.font.pixelSize * 1.3 * 5)

                Basic.TextArea {
                    id: field

                    objectName: "chat.field"
                    text: composer.screen.draft
                    placeholderText: composer.screen.messagePlaceholder
                    placeholderTextColor: Qt.alpha(Theme.text, 0.4)
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 9
                    bottomPadding: 9
                    font.family: "Inter"
                    font.pixelSize: TextStyles.subheadline
                    color: Theme.text
                    selectionColor: Qt.alpha(Theme.accent, 0.4)
                    selectedTextColor: Theme.text
                    Accessible.role: Accessible.EditableText
                    Accessible.name: composer.screen.messagePlaceholder
                    onTextChanged: composer.screen.draft = field.text
                    Keys.onPressed: event => event.accepted = composer.screen.handleComposerKey(event.key, event.modifiers)
                    background: Rectangle {
                        radius: 18
                        color: Theme.panel
                        border.width: field.activeFocus ? 2 : 1
                        border.color: field.activeFocus ? Theme.accent : Qt.alpha(Theme.text, 0.1)
                    }
                }
            }
            ButtonBase {
                id: send

                objectName: "chat.send"
                Layout.alignment: Qt.AlignBottom
                implicitWidth: 44
                implicitHeight: 44
                focusPolicy: Qt.StrongFocus
                enabled: composer.screen.canSend && composer.screen.signedIn
                text: composer.screen.sendText
                Accessible.role: Accessible.Button
                Accessible.name: send.text
                onClicked: composer.screen.send()
                contentItem: Symbol {
                    name: "arrow.up.circle.fill"
                    size: 30
                    color: send.enabled ? Theme.accent : Qt.alpha(Theme.text, 0.25)
                }
                background: Item {
                    FocusRing {
                        visible: send.visualFocus
                    }
                }
            }
        }
        OText {
            objectName: "chat.counter"
            Layout.fillWidth: true
            Layout.rightMargin: 16
            Layout.bottomMargin: 4
            visible: composer.screen.counterShown
            text: composer.screen.counterText
            horizontalAlignment: Text.AlignRight
            font.pixelSize: 9
            color: composer.screen.counterOver ? StandardColors.orange : Qt.alpha(Theme.text, 0.55)
        }
    }
    FilePicker {
        id: picker

        title: composer.screen.photoText
        onPicked: file => composer.screen.sendPicture(file)
    }
}
