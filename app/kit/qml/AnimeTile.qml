pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit

// The cover card of one title: its artwork in a rounded frame with the score over the corner, the title
// in up to three lines and the format below. The whole card is one button that opens the title.
ButtonBase {
    id: tile

    required property string title
    required property string cover
    required property string scoreText
    required property string formatText
    required property string cardLabel

    // Width to height of the artwork.
    readonly property real artworkAspect: 0.68
    // A view keeps the cards it may reuse, and the cards of rows taken out of its model, culled, which
    // still counts as visible: such a card would stay in the accessibility tree under its old title and
    // place, and Tab would walk through it. A view's card says whether its row is gone (its index is -1).
    property bool pooled: false
    property bool removed: false

    visible: !tile.pooled && !tile.removed
    GridView.onPooled: tile.pooled = true
    GridView.onReused: tile.pooled = false
    ListView.onPooled: tile.pooled = true
    ListView.onReused: tile.pooled = false

    implicitWidth: 136
    implicitHeight: column.implicitHeight
    padding: 0
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: tile.cardLabel

    Column {
        id: column

        spacing: 7

        Item {
            id: frame

            width: tile.width
            height: Math.round(tile.width / tile.artworkAspect)

            AnimeArtwork {
                anchors.fill: parent
                source: tile.cover
                radius: 16
            }
            // On the page's ground, so that it reads on light and busy covers alike.
            Pill {
                x: 7
                y: 7
                visible: tile.scoreText !== ""
                text: tile.scoreText
                tint: StandardColors.yellow
                overPicture: true
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: -3
                radius: 19
                color: "transparent"
                border.width: 2
                border.color: Theme.accent
                visible: tile.visualFocus
            }
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: Qt.alpha(Theme.surfaceMark, 0.08)
                visible: tile.hovered || tile.pressed
            }
        }
        OText {
            width: tile.width
            text: tile.title
            color: Theme.text
            font.pixelSize: 12
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 3
        }
        OText {
            width: tile.width
            text: tile.formatText
            color: Qt.alpha(Theme.text, 0.45)
            font.pixelSize: 10
        }
    }
}
