
import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.MangaScreens

// The manga list: the search field and the intro line above the relay's cover grid, the error and the
// empty state under them, and the spinner and "Load more" after the last row.
NavigationPage {
    id: page

    readonly property MangaListScreen screen: MangaScreens.list(page, page.lifecycle)
    readonly property int columnSpacing: 14
    readonly property int rowSpacing: 20
    readonly property int columns: Cards.gridColumns(grid.width - 32, 140, page.columnSpacing)
    readonly property TileHeight cardHeight: TileHeight {
        tileWidth: Math.floor((grid.width - 32 + page.columnSpacing) / page.columns) - page.columnSpacing
    }

    flickable: grid

    GridView {
        id: grid

        objectName: "manga.grid"
        anchors.fill: parent
        leftMargin: 16
        rightMargin: 16 - page.columnSpacing
        cellWidth: Math.floor((grid.width - 32 + page.columnSpacing) / page.columns)
        cellHeight: page.cardHeight.value + page.rowSpacing
        // Cards are made as they come into view: a search can empty the list under a card made ahead.
        cacheBuffer: 0
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        model: page.screen.items
        Accessible.role: Accessible.List
        Accessible.name: page.screen.prompt

        // 6.4 makes a view's header and footer outside the page's context, so these read the page's ids as
        // the file's own.
        header: MangaListHeader {
            width: grid.width - 32 // qmllint disable unqualified
            screen: page.screen // qmllint disable unqualified
        }
        delegate: AnimeTile {
            id: card

            required property int index
            required property string mangaId

            objectName: "manga.card." + card.mangaId
            removed: card.index < 0
            width: grid.cellWidth - page.columnSpacing // qmllint disable unqualified
            onClicked: page.screen.open(card.index) // qmllint disable unqualified
            onActiveFocusChanged: if (card.activeFocus) grid.positionViewAtIndex(card.index, GridView.Contain) // qmllint disable unqualified
        }
        footer: MangaListFooter {
            width: grid.width - 32 // qmllint disable unqualified
            screen: page.screen // qmllint disable unqualified
            shown: page.lifecycle.isShown // qmllint disable unqualified
        }
    }
}
