pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Controls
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
        activeFocusOnTab: false
        boundsBehavior: Flickable.DragOverBounds
        model: page.screen.results
        onDraggingChanged: if (!grid.dragging) page.screen.refresher.releasePull(Math.max(0, -grid.contentY - grid.originY))

        header: ColumnLayout {
            width: page.width - 2 * page.margin
            spacing: 18

            Item {
                Layout.preferredHeight: 0
            }
            NativeSearchField {
                Layout.fillWidth: true
                text: page.screen.query
                prompt: page.screen.prompt
                onEdited: text => page.screen.setQuery(text)
            }
            RecentSearchChips {
                Layout.fillWidth: true
                visible: page.screen.showsRecents && store.terms.length > 0
                store: page.screen.recents
                onPicked: term => page.screen.pickRecent(term)
            }
            BrowseFilterPanel {
                Layout.fillWidth: true
                screen: page.screen
            }
            OText {
                objectName: "browse.hungarianNote"
                Layout.fillWidth: true
                visible: page.screen.hungarian
                text: page.screen.hungarianNote
                color: Theme.secondary
                font.pixelSize: TextStyles.caption
                wrapMode: Text.Wrap
            }
            NativeError {
                objectName: "browse.error"
                Layout.fillWidth: true
                visible: page.screen.error !== ""
                text: page.screen.error
                onRetry: page.screen.retry()
            }
            Item {
                Layout.preferredHeight: 0
            }
        }
        delegate: AnimeTile {
            id: card

            required property int index
            required property int animeId
            required property anime anime

            objectName: "anime.card." + card.animeId
            width: grid.cellWidth - page.columnSpacing
            onClicked: Navigator.openTitle(card.anime, 1)
            onActiveFocusChanged: if (card.activeFocus) grid.positionViewAtIndex(card.index, GridView.Contain)
        }
        footer: ColumnLayout {
            width: page.width - 2 * page.margin
            spacing: 12

            RowLayout {
                objectName: "browse.loading"
                Layout.alignment: Qt.AlignHCenter // qmllint disable
                Layout.topMargin: 12
                visible: page.screen.loading
                spacing: 8
                Accessible.role: Accessible.Indicator
                Accessible.name: page.screen.loadingText

                Symbol {
                    id: spinner

                    name: "arrow.clockwise"
                    size: 20
                    color: Theme.accent

                    RotationAnimator {
                        target: spinner
                        from: 0
                        to: 360
                        duration: 900
                        loops: Animation.Infinite
                        running: spinner.visible && page.lifecycle.isShown && !Motion.reduceMotion
                    }
                }
                OText {
                    text: page.screen.loadingText
                    color: Theme.secondary
                    font.pixelSize: TextStyles.subheadline
                }
            }
            NativeEmpty {
                objectName: "browse.empty"
                Layout.fillWidth: true
                visible: page.screen.showsEmpty
                title: page.screen.emptyTitle
                detail: page.screen.emptyDetail
                icon: "magnifyingglass"
            }
            KitButton {
                objectName: "browse.loadMore"
                Layout.fillWidth: true
                Layout.minimumHeight: 48
                visible: page.screen.showsLoadMore
                enabled: !page.screen.loading
                text: page.screen.loadMoreText
                onClicked: page.screen.loadMore()
            }
            Item {
                Layout.preferredHeight: 16
            }
        }
    }
}
