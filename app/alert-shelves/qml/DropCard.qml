import QtQuick
import Orvane.Kit

// One card of the subtitle shelf: the cover with the subtitle's language over its top corner and the
// episode over its bottom corner, the title and how long ago the subtitle came. One button.
ButtonBase {
    id: card

    required property string title
    required property string cover
    required property string episodeText
    required property string languageText
    required property color languageTint
    required property string timeText
    required property string spokenName

    implicitWidth: 132
    implicitHeight: column.implicitHeight
    padding: 0
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: card.spokenName

    Column {
        id: column

        spacing: 7

        Item {
            width: 132
            height: 186

            AnimeArtwork {
                anchors.fill: parent
                source: card.cover
                radius: 18
            }
            // On the page's ground, so that it reads on light and busy covers alike.
            Pill {
                x: 7
                y: 7
                text: card.languageText
                tint: card.languageTint
                overPicture: true
            }
            Rectangle {
                x: 7
                y: parent.height - height - 7
                width: episode.implicitWidth + 14
                height: episode.implicitHeight + 8
                radius: height / 2
                color: Qt.alpha(StandardColors.black, 0.55)

                OText {
                    id: episode

                    anchors.centerIn: parent
                    text: card.episodeText
                    color: StandardColors.white
                    font.pixelSize: 10
                    font.weight: Font.Black
                }
            }
            FocusRing {
                visible: card.visualFocus
                innerRadius: 18
            }
        }
        OText {
            width: 132
            text: card.title
            color: Theme.text
            font.pixelSize: 12
            font.bold: true
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        OText {
            width: 132
            text: card.timeText
            color: Qt.alpha(Theme.text, 0.45)
            font.pixelSize: 10
            elide: Text.ElideRight
        }
    }
}
