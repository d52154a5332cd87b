pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit

// A grid of covers with as many columns of at least 140 as fit, 14 between columns and 20 between rows.
// Cards are reused as the grid scrolls. A tapped card asks for its title's screen.
GridView {
    id: grid

    // The viewer chose a title; the screen that holds the grid opens it.
    signal opened(anime: anime)

    readonly property int columnSpacing: 14
    readonly property int rowSpacing: 20
    readonly property int columns: Cards.gridColumns(grid.width, 140, grid.columnSpacing)

    // The trailing spacing of the last column falls outside the grid.
    cellWidth: (grid.width + grid.columnSpacing) / grid.columns
    cellHeight: cardHeight.value + grid.rowSpacing
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List

    delegate: AnimeTile {
        id: card

        required property int animeId
        required property anime anime

        objectName: "anime.card." + card.animeId
        width: grid.cellWidth - grid.columnSpacing
        onClicked: grid.opened(card.anime)
    }

    property TileHeight cardHeight: TileHeight {
        tileWidth: grid.cellWidth - grid.columnSpacing
    }
}
