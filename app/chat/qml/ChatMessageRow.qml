import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Call
import Orvane.Chat

// One entry of the conversation: a day header, or a message. The viewer's own messages hug the trailing
// side, the other person's the leading one. A bubble opens its menu on a long press, a right click, the
// Menu key or Shift+F10; a drag to the right answers it; a double tap pops a heart that only this device
// sees. A picture shows above the bubble, with a menu of its own. Under the viewer's own messages:
// "Sending…", the time, or the retry button of a failed one.
Item {
    id: row

    required property ChatScreen screen
    required property int index
    required property bool isDay
    required property string rowId
    required property string dayLabel
    required property real messageId
    required property bool mine
    required property string quote
    required property string body
    required property bool hasBubble
    required property bool hasPicture
    required property bool isVoiceNote
    required property string status
    required property string timeText
    required property string spoken
    required property chatCardLook card

    readonly property string subject: String(row.messageId)

    objectName: row.isDay ? "chat.day." + row.dayLabel : "chat.message." + row.subject
    implicitHeight: row.isDay ? day.implicitHeight + 12 : column.implicitHeight

    OText {
        id: day

        anchors.centerIn: parent
        visible: row.isDay
        text: row.dayLabel
        font.pixelSize: 10
        font.weight: Font.Black
        font.letterSpacing: 1.2
        color: Qt.alpha(Theme.text, 0.55)
        Accessible.role: Accessible.Heading
        Accessible.name: row.dayLabel
    }
    ColumnLayout {
        id: column

        visible: !row.isDay
        x: row.mine ? row.width - width - 14 : 14
        width: Math.min(implicitWidth, row.width - 28 - 56)
        spacing: 3

        // A share card comes first; the bubble below it still shows the card's text. The card, the picture,
        // the voice note and the retry button are made only for the rows that show them: a long thread
        // makes its rows as they scroll into sight, and most rows are text alone.
        Loader {
            Layout.alignment: row.mine ? Qt.AlignRight : Qt.AlignLeft
            Layout.preferredWidth: Math.min(Math.max(implicitWidth, 240), row.width - 28 - 56)
            active: row.card.kind !== ""
            visible: active

            sourceComponent: ShareCardView {
                objectName: "chat.card." + row.subject // qmllint disable unqualified
                look: row.card // qmllint disable unqualified
                onClicked: row.screen.openCard(row.messageId) // qmllint disable unqualified
            }
        }
        // Otherwise a picture, with a menu of its own.
        Loader {
            Layout.alignment: row.mine ? Qt.AlignRight : Qt.AlignLeft
            active: row.hasPicture && row.card.kind === ""
            visible: active

            sourceComponent: ChatPicture {
                screen: row.screen // qmllint disable unqualified
                messageId: row.messageId // qmllint disable unqualified
            }
        }
        // A voice note has no menu of its own, and no text bubble when it carries no text.
        Loader {
            id: voice

            readonly property VoiceNote note: row.isVoiceNote ? row.screen.voiceNote(row.messageId) : null

            Layout.alignment: row.mine ? Qt.AlignRight : Qt.AlignLeft
            active: voice.note !== null
            visible: active

            sourceComponent: VoiceNoteBubble {
                note: voice.note // qmllint disable unqualified
                key: row.subject // qmllint disable unqualified
            }
        }
        ContextMenuArea {
            id: bubble

            objectName: "chat.bubble." + row.subject
            Layout.alignment: row.mine ? Qt.AlignRight : Qt.AlignLeft
            Layout.maximumWidth: row.width - 28 - 56
            implicitWidth: Math.max(26, content.implicitWidth + 26)
            implicitHeight: content.implicitHeight + 18
            visible: row.hasBubble
            menu: row.screen.menu
            subject: row.subject
            accessibleName: row.spoken

            Rectangle {
                anchors.fill: parent
                radius: 16
                color: row.mine ? Qt.alpha(Theme.accent, 0.3) : Theme.panel
                border.width: 1
                border.color: row.mine ? Qt.alpha(Theme.accent, 0.35) : Qt.alpha(Theme.text, 0.06)
            }
            ColumnLayout {
                id: content

                x: 13
                y: 9
                width: bubble.width - 26
                spacing: 5

                Rectangle {
                    Layout.fillWidth: true
                    visible: row.quote !== ""
                    implicitWidth: quoteText.implicitWidth + 21
                    implicitHeight: quoteText.implicitHeight + 12
                    radius: 9
                    color: Qt.alpha(Theme.text, 0.06)

                    Rectangle {
                        x: 6
                        y: 6
                        width: 3
                        height: parent.height - 12
                        radius: 2
                        color: Theme.accent
                    }
                    OText {
                        id: quoteText

                        x: 15
                        y: 6
                        width: parent.width - 21
                        text: row.quote
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        wrapMode: Text.Wrap
                        font.pixelSize: TextStyles.caption
                        color: Qt.alpha(Theme.text, 0.55)
                    }
                }
                OText {
                    Layout.fillWidth: true
                    Layout.maximumWidth: row.width - 28 - 56 - 26
                    visible: row.body !== ""
                    text: row.body
                    wrapMode: Text.Wrap
                    font.pixelSize: TextStyles.subheadline
                    color: Theme.text
                }
            }
            // The heart of a double tap: on this device only, gone again after 0.65 seconds. It is made at the
            // first double tap, before its timer starts, so that it springs in from nothing.
            Loader {
                id: heartMaker

                anchors.centerIn: parent
                active: false

                sourceComponent: Symbol {
                    id: heart

                    objectName: "chat.heart." + row.subject // qmllint disable unqualified
                    name: "heart.fill"
                    size: 54
                    color: Theme.accent
                    visible: hearted.running || heart.scale > 0.01 // qmllint disable unqualified
                    scale: hearted.running ? 1 : 0.00001 // qmllint disable unqualified
                    opacity: hearted.running ? 1 : 0 // qmllint disable unqualified
                    Accessible.ignored: true

                    Behavior on scale {
                        enabled: !Motion.reduceMotion
                        SpringAnimation {
                            spring: 4
                            damping: 0.3
                        }
                    }
                    Behavior on opacity {
                        enabled: !Motion.reduceMotion
                        NumberAnimation {
                            duration: 250
                            easing.type: Easing.OutQuad
                        }
                    }
                }
            }
            Timer {
                id: hearted

                interval: 650
            }
            TapHandler {
                acceptedButtons: Qt.LeftButton
                onDoubleTapped: {
                    heartMaker.active = true;
                    hearted.restart();
                }
            }
            DragHandler {
                id: swipe

                target: null
                xAxis.enabled: true
                yAxis.enabled: true
                // Where the drag has got to; read again when it ends.
                property real reachX: 0
                property real reachY: 0

                dragThreshold: 24
                onActiveTranslationChanged: {
                    if (swipe.active) {
                        swipe.reachX = swipe.activeTranslation.x;
                        swipe.reachY = swipe.activeTranslation.y;
                    }
                }
                onActiveChanged: {
                    if (!swipe.active && row.screen.swipeReplies(swipe.reachX, swipe.reachY))
                        row.screen.replyToMessage(row.messageId);
                    if (!swipe.active) {
                        swipe.reachX = 0;
                        swipe.reachY = 0;
                    }
                }
            }
        }
        OText {
            objectName: "chat.status." + row.subject
            Layout.alignment: Qt.AlignRight
            visible: row.mine && (row.status === "sending" || (row.status === "sent" && row.timeText !== ""))
            text: row.status === "sending" ? row.screen.sendingText : row.timeText
            font.pixelSize: 9
            color: Qt.alpha(Theme.text, 0.55)
        }
        Loader {
            Layout.alignment: Qt.AlignRight
            active: row.mine && row.status === "failed"
            visible: active

            sourceComponent: ButtonBase {
                id: retry

                objectName: "chat.retry." + row.subject // qmllint disable unqualified
                text: row.screen.retryText // qmllint disable unqualified
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: retry.text
                onClicked: row.screen.retry(row.messageId) // qmllint disable unqualified

                contentItem: OText {
                    text: retry.text
                    font.pixelSize: 9
                    font.weight: Font.Bold
                    color: StandardColors.orange
                }
                background: Item {
                    FocusRing {
                        visible: retry.visualFocus
                    }
                }
            }
        }
    }
}
