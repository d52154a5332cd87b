import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One pick of the For You screen: the cover, the title, its score and first two genres, the reason and
// whether Hungarian subtitles are there.
ButtonBase {
    id: card

    required property int animeId
    required property string title
    required property string cover
    required property string reason
    required property string scoreText
    required property string genresText
    required property bool hasHungarian
    required property string cardLabel
    required property anime anime

    signal opened(anime: anime)

    objectName: "radar.card." + card.animeId
    padding: 10
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: card.cardLabel
    onClicked: card.opened(card.anime)

    background: Rectangle {
        radius: 16
        color: card.hovered ? Qt.lighter(Theme.panel, 1.08) : Theme.panel
        border.width: card.visualFocus ? 2 : 0
        border.color: Theme.accent
    }
    contentItem: RowLayout {
        spacing: 12

        AnimeArtwork {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 92
            source: card.cover
            radius: 12
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 5

            OText {
                Layout.fillWidth: true
                text: card.title
                color: Theme.text
                font.pixelSize: TextStyles.subheadline
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Row {
                spacing: 6

                OText {
                    visible: card.scoreText !== ""
                    text: card.scoreText
                    color: StandardColors.yellow
                    font.pixelSize: 11
                }
                OText {
                    text: card.genresText
                    color: Qt.alpha(Theme.text, 0.5)
                    font.pixelSize: 11
                }
            }
            OText {
                Layout.fillWidth: true
                text: card.reason
                color: Theme.accent
                font.pixelSize: 10
                font.bold: true
            }
            OText {
                visible: card.hasHungarian
                text: "Hungarian subtitles"
                color: StandardColors.green
                font.pixelSize: 9
            }
        }
        Symbol {
            name: "chevron.right"
            size: TextStyles.caption
            color: Qt.alpha(Theme.text, 0.35)
        }
    }
}
