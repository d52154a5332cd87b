import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Chat

// The share card of a message, above its text bubble: a symbol, two lines and, on the cards that open
// something, a chevron, on the panel colour. The whole card is the tap target; a call card takes no tap
// and only points to the phone button. Drawn the same for the viewer's own messages and the other's.
ButtonBase {
    id: card

    required property chatCardLook look

    objectName: "chat.card"
    enabled: card.look.opens
    focusPolicy: card.look.opens ? Qt.StrongFocus : Qt.NoFocus
    padding: 12
    text: card.look.spoken
    Accessible.role: card.look.opens ? Accessible.Button : Accessible.StaticText

    background: Rectangle {
        radius: 16
        color: Theme.panel

        FocusRing {
            visible: card.visualFocus
            innerRadius: 16
        }
    }
    contentItem: RowLayout {
        spacing: 11

        Symbol {
            Layout.alignment: Qt.AlignVCenter
            name: card.look.symbol
            size: card.look.symbolSize
            color: card.look.kind === "call" ? StandardColors.green : Theme.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            OText {
                objectName: "chat.card.heading"
                Layout.fillWidth: true
                text: card.look.heading
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: TextStyles.subheadline
                font.weight: Font.Bold
                color: Theme.text
                Accessible.ignored: true
            }
            OText {
                objectName: "chat.card.detail"
                Layout.fillWidth: true
                text: card.look.detail
                wrapMode: Text.Wrap
                font.pixelSize: TextStyles.caption
                // A party card's detail carries its code: unshaped, so that the font's contextual
                // alternates never draw an x between digits as a times sign.
                font.preferShaping: false
                color: Qt.alpha(Theme.text, 0.55)
                Accessible.ignored: true
            }
        }
        Symbol {
            Layout.alignment: Qt.AlignVCenter
            visible: card.look.opens
            name: "chevron.right"
            size: TextStyles.caption
            color: Qt.alpha(Theme.text, 0.3)
        }
    }
}
