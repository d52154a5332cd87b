import QtQuick
import Orvane.Kit

// One card of the releases shelf: the cover with the episode over its corner, the title and when its
// Hungarian subtitle went live. The whole card is one button.
ButtonBase {
    id: card

    required property string title
    required property string cover
    required property string episodeText
    required property string timeText
    required property string spokenName

    implicitWidth: 116
    implicitHeight: column.implicitHeight
    padding: 0
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: card.spokenName

    Column {
        id: column

        spacing: 7

        Item {
            width: 116
            height: 164

            AnimeArtwork {
                anchors.fill: parent
                source: card.cover
                radius: 14
            }
            Rectangle {
                anchors.fill: parent
                radius: 14
                color: "transparent"
                border.color: Qt.alpha(StandardColors.white, 0.08)
            }
            // Laid on the page's ground, against which its text is made readable, so that it reads on light
            // and busy covers alike.
            Pill {
                objectName: card.objectName + ".episode"
                x: 6
                y: 6
                text: card.episodeText
                tint: Theme.accent
                overPicture: true
            }
            FocusRing {
                visible: card.visualFocus
                innerRadius: 14
            }
        }
        OText {
            width: 116
            text: card.title
            color: Theme.text
            font.pixelSize: 11
            font.weight: Font.DemiBold
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        OText {
            width: 116
            text: card.timeText
            color: Qt.alpha(Theme.text, 0.4)
            font.pixelSize: 9
            elide: Text.ElideRight
        }
    }
}
