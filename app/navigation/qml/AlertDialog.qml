pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Orvane.Kit
import Orvane.Navigation

// An alert (a centred card) or a confirmation dialog (rising from the bottom on a phone, centred in a
// wide window): a title, a message and the model's buttons. Enter picks the default button, Escape the
// cancel button; destructive buttons are red, the default one is bold and glows. The default button has the
// focus first; Tab moves it, and Enter then picks the focused button.
WindowLayer {
    id: dialog

    required property DialogModel model
    readonly property bool bottom: dialog.model.risesFromBottom(dialog.width)

    shown: dialog.model.presented
    title: dialog.model.title

    enterMotion: Transition {
        NumberAnimation {
            target: card
            property: "shown"
            from: 0
            to: 1
            duration: 220
            easing.type: Easing.OutCubic
        }
    }
    exitMotion: Transition {
        NumberAnimation {
            target: card
            property: "shown"
            from: 1
            to: 0
            duration: 160
        }
    }

    contentItem: FocusScope {
        focus: true
        Keys.onPressed: event => event.accepted = dialog.model.handleKey(event.key)

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, Theme.light ? 0.3 : 0.55)
            opacity: card.shown

            OutsideTap {
                panel: card
                onOutside: dialog.model.tapOutside()
            }
        }
        GlassPanel {
            id: card

            property real shown: 1

            objectName: dialog.model.confirmation ? "confirmation.card" : "alert.card"
            width: dialog.bottom ? dialog.width - 16 : Math.min(320, dialog.width - 48)
            height: column.implicitHeight + 40
            anchors.horizontalCenter: parent.horizontalCenter
            y: dialog.bottom ? dialog.height - height - 12 + (1 - card.shown) * (height + 12)
                             : (dialog.height - height) / 2
            scale: dialog.bottom ? 1 : 0.92 + 0.08 * card.shown
            opacity: dialog.bottom ? 1 : card.shown
            radius: 22
            Accessible.role: Accessible.AlertMessage
            Accessible.name: dialog.model.title
            Accessible.description: dialog.model.message

            ColumnLayout {
                id: column

                anchors.fill: parent
                anchors.margins: 20
                spacing: 8

                OText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: dialog.model.title
                    color: Theme.text
                    font.pixelSize: TextStyles.headline
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                OText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: dialog.model.message
                    color: Qt.alpha(Theme.surfaceMark, 0.7)
                    font.pixelSize: TextStyles.subheadline
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                GridLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    columns: dialog.model.sideBySide ? 2 : 1
                    columnSpacing: 10
                    rowSpacing: 8

                    Repeater {
                        model: dialog.model.actions

                        delegate: ButtonBase {
                            id: action

                            required property dialogAction modelData
                            required property int index
                            readonly property bool destructive: action.modelData.destructive
                            readonly property bool preferred: action.modelData.preferred

                            objectName: "dialog." + action.modelData.key
                            Layout.fillWidth: true
                            implicitHeight: 46
                            text: action.modelData.text
                            focus: action.index === dialog.model.firstFocused
                            focusPolicy: Qt.StrongFocus
                            Accessible.role: Accessible.Button
                            Accessible.name: action.text
                            onClicked: dialog.model.choose(action.modelData.key)

                            background: Rectangle {
                                radius: 14
                                color: action.preferred ? Theme.accent
                                                        : Qt.alpha(Theme.surfaceMark, action.down ? 0.16 : (action.hovered ? 0.11 : 0.07))

                                RectangularGlow {
                                    anchors.fill: parent
                                    z: -1
                                    visible: action.preferred
                                    glowRadius: 10
                                    spread: 0.1
                                    cornerRadius: 24
                                    color: Qt.alpha(Theme.accent, 0.4)
                                }
                                FocusRing {
                                    visible: action.visualFocus
                                    innerRadius: 14
                                }
                            }
                            contentItem: OText {
                                text: action.text
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: TextStyles.body
                                font.weight: action.preferred ? Font.Bold : Font.DemiBold
                                color: action.preferred ? StandardColors.white
                                                        : (action.destructive ? StandardColors.red : Theme.text)
                            }
                        }
                    }
                }
            }
        }
    }
}
