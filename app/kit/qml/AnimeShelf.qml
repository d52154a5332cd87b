pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A titled row of covers that scrolls sideways and settles on a card; the cards tilt as they leave the
// row. A tapped card asks for its title's screen.
ColumnLayout {
    id: shelf

    required property string title
    required property AnimeListModel model

    // The viewer chose a title; the screen that holds the shelf opens it.
    signal opened(anime: anime)

    spacing: 14

    SectionHeading {
        Layout.fillWidth: true
        title: shelf.title
    }
    ListView {
        id: row

        Layout.fillWidth: true
        Layout.preferredHeight: rowHeight.value
        orientation: ListView.Horizontal
        spacing: 12
        snapMode: ListView.SnapToItem
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        clip: false
        model: shelf.model
        Accessible.role: Accessible.List
        Accessible.name: shelf.title

        delegate: OrvaneCard3D {
            id: card

            required property string title
            required property string cover
            required property string scoreText
            required property string formatText
            required property string cardLabel
            required property anime anime
            required property int index
            // Cards in the reuse pool, and those of rows gone from the model, are culled rather than hidden:
            // they stay out of the accessibility tree and the Tab chain this way.
            property bool pooled: false

            view: row
            visible: !card.pooled && card.index >= 0
            ListView.onPooled: card.pooled = true
            ListView.onReused: card.pooled = false
            strength: 14
            width: 136
            height: row.height

            AnimeTile {
                id: tile

                width: card.width
                title: card.title
                cover: card.cover
                scoreText: card.scoreText
                formatText: card.formatText
                cardLabel: card.cardLabel
                onClicked: shelf.opened(card.anime)
                // A card reached by the keyboard scrolls into view.
                onActiveFocusChanged: if (tile.activeFocus) row.positionViewAtIndex(card.index, ListView.Contain)
            }
        }
    }
    TileHeight {
        id: rowHeight

        tileWidth: 136
    }
}
