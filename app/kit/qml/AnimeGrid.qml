pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit

// A grid of covers with as many columns of at least 140 as fit, 14 between columns and 20 between rows.
// Cards are reused as the grid scrolls. A tapped card asks for its title's screen.
Item {
    id: root

    required property AnimeListModel model
    // The scrolling view, for screens that steer or follow its position.
    readonly property alias view: grid

    // Lets the grid be pulled down past its top; letting go reports how far, for a pull to refresh.
    property bool pullable: false

    // The viewer chose a title; the screen that holds the grid opens it.
    signal opened(anime: anime)
    signal pullReleased(distance: real)

    readonly property int columnSpacing: 14
    readonly property int rowSpacing: 20
    readonly property int columns: Cards.gridColumns(root.width, 140, root.columnSpacing)
    readonly property TileHeight cardHeight: TileHeight {
        tileWidth: grid.cellWidth - root.columnSpacing
    }

    clip: true
    Accessible.role: Accessible.List

    GridView {
        id: grid

        // Each cell holds a card and the spacing after it; the last column's spacing lies past the edge.
        width: root.width + root.columnSpacing
        height: root.height
        cellWidth: Math.floor(grid.width / root.columns)
        cellHeight: root.cardHeight.value + root.rowSpacing
        reuseItems: true
        // Cards are made as they come into view, never ahead of it: a card made ahead is made between
        // frames, and a list that empties meanwhile leaves the grid waiting on a row that is gone.
        cacheBuffer: 0
        boundsBehavior: root.pullable ? Flickable.DragOverBounds : Flickable.StopAtBounds
        model: root.model
        onDraggingChanged: if (!grid.dragging && root.pullable) root.pullReleased(Math.max(0, -grid.contentY - grid.originY))

        delegate: AnimeTile {
            id: card

            required property int index
            required property int animeId
            required property anime anime

            objectName: "anime.card." + card.animeId
            removed: card.index < 0
            width: grid.cellWidth - root.columnSpacing
            onClicked: root.opened(card.anime)
            // A card reached by the keyboard scrolls into view.
            onActiveFocusChanged: if (card.activeFocus) grid.positionViewAtIndex(card.index, GridView.Contain)
        }
    }
}
