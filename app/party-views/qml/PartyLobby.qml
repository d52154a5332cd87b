pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.PartyViews

// The lobby: the header, the display name with "Create a room", joining with a code (which the lobby of an
// invite also offers to copy), how a party works, and the model's error while one is set.
ColumnLayout {
    id: lobby

    required property PartyScreen screen

    spacing: 18

    ColumnLayout {
        objectName: "party.header"
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 10

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 84
            implicitHeight: 84
            radius: 24
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Theme.accent
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(0.25, 0.6, 1.0, 1)
                }
            }

            Symbol {
                anchors.centerIn: parent
                name: "person.2.fill"
                size: 30
                color: Qt.rgba(0, 0, 0, 0.8)
            }
        }
        OText {
            Layout.alignment: Qt.AlignHCenter
            text: lobby.screen.heading
            color: Theme.text
            font.pixelSize: 26
            font.weight: Font.Black
        }
        OText {
            objectName: "party.subtitle"
            Layout.fillWidth: true
            text: lobby.screen.subtitle
            color: Qt.alpha(Theme.text, 0.6)
            font.pixelSize: TextStyles.footnote
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }

    PartyCard {
        objectName: "party.createCard"

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 48
            radius: 14
            color: Qt.alpha(Theme.text, 0.06)
            border.width: nameField.activeFocus ? 2 : 0
            border.color: Theme.accent

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 10

                Symbol {
                    name: "person.fill"
                    size: 13
                    color: Theme.accent
                }
                Basic.TextField {
                    id: nameField

                    objectName: "party.name"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    padding: 0
                    background: null
                    text: lobby.screen.party.name
                    placeholderText: lobby.screen.namePrompt
                    placeholderTextColor: Qt.alpha(Theme.text, 0.4)
                    color: Theme.text
                    selectionColor: Qt.alpha(Theme.accent, 0.4)
                    font.family: "Inter"
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    verticalAlignment: TextInput.AlignVCenter
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    Accessible.role: Accessible.EditableText
                    Accessible.name: lobby.screen.namePrompt
                    onTextEdited: lobby.screen.party.name = nameField.text
                }
            }
        }
        PartyButton {
            objectName: "party.create"
            Layout.fillWidth: true
            text: lobby.screen.createLabel
            symbol: "plus.circle.fill"
            ink: StandardColors.black
            radius: 16
            enabled: lobby.screen.canCreate
            fill: Theme.accent
            fillEnd: Qt.rgba(0.36, 0.72, 0.98, 1)
            onClicked: lobby.screen.create()
        }
    }

    PartyCard {
        objectName: "party.joinCard"

        OText {
            Layout.fillWidth: true
            text: lobby.screen.joinHeading
            color: Qt.alpha(Theme.text, 0.45)
            font.pixelSize: 9
            font.weight: Font.Black
            font.letterSpacing: 1.6
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Basic.TextField {
                id: codeField

                objectName: "party.code"
                Layout.fillWidth: true
                implicitHeight: 54
                leftPadding: 14
                rightPadding: 14
                text: lobby.screen.code
                placeholderText: lobby.screen.codePrompt
                placeholderTextColor: Qt.alpha(Theme.text, 0.3)
                color: Theme.text
                selectionColor: Qt.alpha(Theme.accent, 0.4)
                font.family: "monospace"
                font.pixelSize: 20
                font.weight: Font.Black
                font.letterSpacing: 6
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                Accessible.role: Accessible.EditableText
                Accessible.name: lobby.screen.codeFieldName
                onTextEdited: lobby.screen.code = codeField.text
                onAccepted: lobby.screen.join()

                background: Rectangle {
                    radius: 14
                    color: Qt.alpha(Theme.text, 0.06)
                    border.width: codeField.activeFocus ? 2 : 0
                    border.color: Theme.accent
                }
            }
            PartyButton {
                objectName: "party.join"
                implicitHeight: 54
                text: lobby.screen.joinLabel
                fontSize: 14
                fill: Theme.surfaceMark
                ink: Theme.background
                enabled: lobby.screen.canJoin
                onClicked: lobby.screen.join()
            }
            PartyCopyButton {
                objectName: "party.copyLobbyCode"
                visible: lobby.screen.lobbyCodeCopyable
                text: lobby.screen.copyLabel
                onClicked: lobby.screen.copyCode()
            }
        }
        PartyCopyNotice {
            objectName: "party.lobbyCopyNotice"
            Layout.fillWidth: true
            notice: lobby.screen.inRoom ? "" : lobby.screen.copyNotice
        }
    }

    RowLayout {
        objectName: "party.howItWorks"
        Layout.fillWidth: true
        spacing: 10

        Repeater {
            model: lobby.screen.stepTitles

            delegate: Rectangle {
                id: step

                required property int index
                required property string modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: stepColumn.implicitHeight + 20
                radius: 12
                color: Qt.alpha(Theme.text, 0.03)
                Accessible.role: Accessible.StaticText
                Accessible.name: (step.index + 1) + ". " + step.modelData + ", " + lobby.screen.stepDetails[step.index]

                ColumnLayout {
                    id: stepColumn

                    x: 10
                    y: 10
                    width: step.width - 20
                    spacing: 4

                    Rectangle {
                        implicitWidth: 20
                        implicitHeight: 20
                        radius: 10
                        color: Theme.accent

                        OText {
                            anchors.centerIn: parent
                            text: step.index + 1
                            color: StandardColors.black
                            font.pixelSize: 10
                            font.weight: Font.Black
                            Accessible.ignored: true
                        }
                    }
                    OText {
                        Layout.fillWidth: true
                        text: step.modelData
                        color: Theme.text
                        font.pixelSize: 12
                        font.weight: Font.Bold
                        Accessible.ignored: true
                    }
                    OText {
                        Layout.fillWidth: true
                        text: lobby.screen.stepDetails[step.index]
                        color: Qt.alpha(Theme.text, 0.5)
                        font.pixelSize: 10
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "party.lobbyError"
        visible: lobby.screen.party.error.length > 0
        Layout.fillWidth: true
        implicitHeight: errorRow.implicitHeight + 24
        radius: 12
        color: Qt.alpha(StandardColors.orange, 0.12)

        PartyErrorLine {
            id: errorRow

            x: 12
            y: 12
            width: parent.width - 24
            text: lobby.screen.party.error
            fontSize: TextStyles.footnote
        }
    }
}
