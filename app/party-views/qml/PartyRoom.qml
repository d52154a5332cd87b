pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.PartyViews

// The room: its code with the copy button, the sync state and the members, the chat with the reactions
// and the composer, the latest reactions, leaving, and the model's error while one is set.
ColumnLayout {
    id: room

    required property PartyScreen screen
    readonly property list<color> memberColours: [Theme.accent, StandardColors.cyan, StandardColors.mint,
        StandardColors.pink, StandardColors.orange, StandardColors.yellow]

    spacing: 14

    PartyCard {
        objectName: "party.codeCard"
        padding: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                spacing: 3

                OText {
                    text: room.screen.codeHeading
                    color: Qt.alpha(Theme.text, 0.45)
                    font.pixelSize: 9
                    font.weight: Font.Black
                    font.letterSpacing: 1.6
                }
                OText {
                    objectName: "party.roomCode"
                    text: room.screen.party.room
                    color: Theme.text
                    font.family: "monospace"
                    font.pixelSize: 30
                    font.weight: Font.Black
                    font.letterSpacing: 4
                    Accessible.name: room.screen.codeHeading + " " + room.screen.party.room
                }
            }
            Item {
                Layout.fillWidth: true
            }
            PartyCopyButton {
                objectName: "party.copyCode"
                text: room.screen.copyLabel
                onClicked: room.screen.copyCode()
            }
        }
        PartyCopyNotice {
            objectName: "party.copyNotice"
            Layout.fillWidth: true
            notice: room.screen.copyNotice
        }
        RowLayout {
            objectName: "party.syncRow"
            Layout.fillWidth: true
            spacing: 8

            Rectangle {
                implicitWidth: 7
                implicitHeight: 7
                radius: 3.5
                color: room.screen.party.inSync ? StandardColors.green : StandardColors.orange
            }
            OText {
                objectName: "party.syncText"
                Layout.fillWidth: true
                text: room.screen.syncText
                color: Qt.alpha(Theme.text, 0.6)
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
            OText {
                objectName: "party.here"
                text: room.screen.hereText
                color: Qt.alpha(Theme.text, 0.5)
                font.pixelSize: 11
                font.weight: Font.Bold
            }
        }
        // Only the chips in sight are made: a room may name any number of members.
        ListView {
            id: chips

            objectName: "party.members"
            visible: room.screen.members.count > 0
            Layout.fillWidth: true
            implicitHeight: 30
            orientation: ListView.Horizontal
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: room.screen.members
            Accessible.role: Accessible.List
            Accessible.name: room.screen.membersLabel

            delegate: Rectangle {
                id: chip

                required property string name
                required property string initial
                required property int colour

                objectName: "party.member." + chip.name
                implicitWidth: chipRow.implicitWidth + 16
                implicitHeight: 30
                radius: 15
                color: Qt.alpha(Theme.text, 0.06)
                Accessible.role: Accessible.ListItem
                Accessible.name: chip.name

                Row {
                    id: chipRow

                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    Rectangle {
                        width: 22
                        height: 22
                        radius: 11
                        color: room.memberColours[chip.colour]

                        OText {
                            anchors.centerIn: parent
                            text: chip.initial
                            color: StandardColors.black
                            font.pixelSize: 11
                            font.weight: Font.Black
                            Accessible.ignored: true
                        }
                    }
                    OText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.name
                        color: Theme.text
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    PartyCard {
        objectName: "party.chatCard"
        padding: 12
        spacing: 10

        ListView {
            id: chatList

            objectName: "party.chat"
            Layout.fillWidth: true
            implicitHeight: Math.max(170, Math.min(300, chatList.contentHeight))
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            model: room.screen.chat
            Accessible.role: Accessible.List
            Accessible.name: room.screen.messagePrompt
            Basic.ScrollBar.vertical: Basic.ScrollBar {}

            // A new line scrolls the list to its end; the first look at the list does not.
            property int seen: chatList.count
            onCountChanged: {
                if (chatList.count !== chatList.seen)
                    chatList.positionViewAtEnd();
                chatList.seen = chatList.count;
            }

            delegate: Item {
                id: line

                required property string messageId
                required property string name
                required property string text
                required property bool own
                required property string spoken

                objectName: "party.message." + line.messageId
                width: chatList.width
                implicitHeight: bubbleColumn.implicitHeight
                Accessible.role: Accessible.ListItem
                Accessible.name: line.spoken

                ColumnLayout {
                    id: bubbleColumn

                    x: line.own ? line.width - width - 10 : 10
                    width: Math.min(implicitWidth, line.width - 60)
                    spacing: 3

                    OText {
                        visible: !line.own
                        Layout.maximumWidth: line.width - 60
                        text: line.name
                        color: Qt.alpha(Theme.text, 0.45)
                        font.pixelSize: 9
                        font.weight: Font.Black
                        font.letterSpacing: 0.6
                        Accessible.ignored: true
                    }
                    Rectangle {
                        Layout.alignment: line.own ? Qt.AlignRight : Qt.AlignLeft
                        Layout.maximumWidth: line.width - 60
                        implicitWidth: bubbleText.implicitWidth + 24
                        implicitHeight: bubbleText.implicitHeight + 16
                        radius: 14
                        color: line.own ? Qt.alpha(Theme.accent, 0.32) : Qt.alpha(Theme.text, 0.08)

                        OText {
                            id: bubbleText

                            x: 12
                            y: 8
                            width: Math.min(implicitWidth, line.width - 84)
                            text: line.text
                            color: Theme.text
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            Accessible.ignored: true
                        }
                    }
                }
            }
            OText {
                objectName: "party.emptyChat"
                visible: chatList.count === 0
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                width: parent.width - 20
                text: room.screen.emptyChat
                color: Qt.alpha(Theme.text, 0.45)
                font.pixelSize: TextStyles.footnote
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
        RowLayout {
            objectName: "party.reactionBar"
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: room.screen.reactions

                delegate: ButtonBase {
                    id: reaction

                    required property string mark
                    required property string key
                    required property string label

                    objectName: "party.reaction." + reaction.key
                    implicitWidth: 40
                    implicitHeight: 40
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: reaction.label
                    onClicked: room.screen.react(reaction.key)

                    background: Rectangle {
                        radius: 20
                        color: Qt.alpha(Theme.text, 0.07)

                        FocusRing {
                            visible: reaction.visualFocus
                            innerRadius: 20
                        }
                    }
                    contentItem: Symbol {
                        name: reaction.mark
                        size: 15
                        color: StandardColors.pink
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            OText {
                objectName: "party.synced"
                visible: room.screen.syncedShown
                text: room.screen.syncedText
                color: Qt.alpha(Theme.text, 0.35)
                font.pixelSize: 9
            }
        }
        RowLayout {
            objectName: "party.composer"
            Layout.fillWidth: true
            spacing: 8

            Basic.TextArea {
                id: draftField

                objectName: "party.draft"
                Layout.fillWidth: true
                // One to three lines, then the field scrolls its text.
                Layout.maximumHeight: 3 * draftField.font.pixelSize * 1.3 + 20
                leftPadding: 12
                rightPadding: 12
                topPadding: 10
                bottomPadding: 10
                text: room.screen.draft
                placeholderText: room.screen.messagePrompt
                placeholderTextColor: Qt.alpha(Theme.text, 0.4)
                color: Theme.text
                selectionColor: Qt.alpha(Theme.accent, 0.4)
                font.family: "Inter"
                font.pixelSize: TextStyles.subheadline
                wrapMode: TextEdit.Wrap
                clip: true
                Accessible.role: Accessible.EditableText
                Accessible.name: room.screen.messagePrompt
                onTextChanged: room.screen.draft = draftField.text
                // Return sends; Shift+Return starts a new line.
                Keys.onReturnPressed: event => {
                    if (event.modifiers & Qt.ShiftModifier)
                        event.accepted = false;
                    else
                        room.screen.send();
                }
                Keys.onEnterPressed: room.screen.send()

                background: Rectangle {
                    radius: 16
                    color: Qt.alpha(Theme.text, 0.06)
                    border.width: draftField.activeFocus ? 2 : 0
                    border.color: Theme.accent
                }
            }
            ButtonBase {
                id: sendButton

                objectName: "party.send"
                Layout.alignment: Qt.AlignBottom
                implicitWidth: 40
                implicitHeight: 40
                enabled: room.screen.canSend
                focusPolicy: Qt.StrongFocus
                Accessible.name: room.screen.sendLabel
                onClicked: room.screen.send()

                background: Rectangle {
                    radius: 20
                    color: "transparent"

                    FocusRing {
                        visible: sendButton.visualFocus
                        innerRadius: 20
                    }
                }
                contentItem: Symbol {
                    name: "arrow.up.circle.fill"
                    size: 30
                    color: sendButton.enabled ? Theme.accent : Qt.alpha(Theme.text, 0.2)
                }
            }
        }
    }

    ColumnLayout {
        objectName: "party.latestReactions"
        visible: room.screen.party.reactions.length > 0
        Layout.fillWidth: true
        spacing: 4

        Repeater {
            model: room.screen.party.reactions

            delegate: OText {
                required property string modelData

                Layout.fillWidth: true
                text: modelData
                color: Qt.alpha(Theme.text, 0.45)
                font.pixelSize: 11
            }
        }
    }

    PartyButton {
        objectName: "party.leave"
        Layout.fillWidth: true
        implicitHeight: 46
        text: room.screen.leaveLabel
        fontSize: 13
        fill: Qt.alpha(StandardColors.red, 0.16)
        ink: StandardColors.red
        onClicked: room.screen.party.leave()
    }

    PartyErrorLine {
        objectName: "party.roomError"
        visible: room.screen.party.error.length > 0
        Layout.fillWidth: true
        text: room.screen.party.error
    }
}
