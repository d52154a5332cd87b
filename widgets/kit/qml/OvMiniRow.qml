import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit

// A compact list row under the hero: a small cover, the title, the episode in the accent, an optional
// badge and the caption. Read by assistive tools as one element; a link when the card has one.
OvTapTarget {
    id: row

    required property ovCard card

    link: row.card.link
    label: OvKit.cardLabel(row.card)
    implicitHeight: 42

    RowLayout {
        anchors.fill: parent
        spacing: 8

        OvArtwork {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 42
            picture: row.card.picture
            rgb: row.card.rgb
            cornerRadius: 8
            symbol: "sparkles.tv"
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            OvText {
                Layout.fillWidth: true
                text: row.card.title
                font.pointSize: OvKit.points(10.5)
                font.weight: Font.Bold
                Accessible.ignored: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                OvText {
                    text: OvKit.episodeChip(row.card.episode)
                    color: OvKit.tint(row.card.rgb, OvKit.violet)
                    font.pointSize: OvKit.points(8)
                    font.weight: Font.ExtraBold
                    Accessible.ignored: true
                }
                OvInfoChip {
                    visible: row.card.badge !== ""
                    text: row.card.badge
                    tone: OvKit.mint
                    Accessible.ignored: true
                }
                OvText {
                    Layout.fillWidth: true
                    text: row.card.caption
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pointSize: OvKit.points(8)
                    font.weight: Font.DemiBold
                    Accessible.ignored: true
                }
            }
        }
        OvSymbol {
            name: "chevron.right"
            size: 8
            font.weight: Font.Bold
            color: Qt.rgba(1, 1, 1, 0.25)
        }
    }
}
