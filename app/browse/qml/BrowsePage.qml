pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.Browse

// A browse screen: the search field, the recent searches while it is empty, the filter menus, and the
// grid of titles under them, with the loading, error, empty and "Load more" states. One scrolling page;
// the grid reuses its cards. Pulling it down or F5 loads the first page again.
NavigationPage {
    id: page

    required property BrowseScreen screen

    title: page.screen.modeName
    flickable: grid
    Keys.onPressed: event => event.accepted = page.screen.refresher.handleKey(event.key)

    // Opened for searching, the field takes the keyboard; a page the viewer comes back to keeps the focus
    // it had.
    readonly property bool searching: page.lifecycle.isShown && page.screen.searchTakesFocus
    onSearchingChanged: if (page.searching && !page.activeFocus) header.focusSearch()

    readonly property int margin: 16
    readonly property int columnSpacing: 14
    readonly property int columns: Cards.gridColumns(page.width - 2 * page.margin, 140, page.columnSpacing)
    readonly property TileHeight cardHeight: TileHeight {
        tileWidth: grid.cellWidth - page.columnSpacing
    }

    GridView {
        id: grid

        objectName: "browse.grid"
        // Each cell holds a card and the spacing after it; the last column's spacing lies past the edge.
        x: page.margin
        width: page.width - 2 * page.margin + page.columnSpacing
        height: parent.height
        cellWidth: Math.floor(grid.width / page.columns)
        cellHeight: page.cardHeight.value + 20
        reuseItems: true
        // Cards are made as they come into view, never ahead of it: a card made ahead is made between
        // frames, and a filter that empties the grid meanwhile leaves the grid waiting on a row that is gone.
        cacheBuffer: 0
        activeFocusOnTab: false
        // No current card: a current one would take the focus from the search field as the titles change.
        currentIndex: -1
        boundsBehavior: Flickable.DragOverBounds
        model: page.screen.results
        // The header and the footer scroll with the titles, in the margins the grid keeps for them.
        topMargin: header.height
        bottomMargin: footer.height
        onDraggingChanged: if (!grid.dragging) page.screen.refresher.releasePull(Math.max(0, -grid.contentY - grid.originY - grid.topMargin))

        BrowseHeader {
            id: header

            parent: grid.contentItem
            y: -header.height
            width: page.width - 2 * page.margin
            screen: page.screen
        }
        BrowseFooter {
            id: footer

            parent: grid.contentItem
            y: Math.ceil(grid.count / page.columns) * grid.cellHeight
            width: page.width - 2 * page.margin
            screen: page.screen
            active: page.lifecycle.isShown
        }

        delegate: AnimeTile {
            id: card

            required property int index
            required property int animeId
            required property anime anime

            objectName: "anime.card." + card.animeId
            removed: card.index < 0
            width: grid.cellWidth - page.columnSpacing
            onClicked: Navigator.openTitle(card.anime, 1)
            onActiveFocusChanged: if (card.activeFocus) grid.positionViewAtIndex(card.index, GridView.Contain)
        }
    }
}
