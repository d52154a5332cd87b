import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.Navigation
import Orvane.Detail
import Orvane.DetailExtras
import Orvane.DownloadOptions

// The page of one title: the header, the actions, the facts, the notice, the synopsis, the subtitle
// language and the episodes, in one scrolling grid whose cells are made only as they come into view, and
// below them the place of the extras. Its C++ side is the page's lifecycle.
NavigationPage {
    id: page

    readonly property DetailScreen screen: page.lifecycle as DetailScreen
    // The grid's cells are at least this wide, with this much space between them.
    readonly property int cellMinimum: 140
    readonly property int gap: 12

    flickable: grid
    barColor: Theme.background

    GridView {
        id: grid

        objectName: "detail.page"
        anchors.fill: parent
        anchors.leftMargin: 16
        // The cells carry the gap on their right, so the last column's gap reaches into the margin.
        anchors.rightMargin: 16 - page.gap
        readonly property int columns: Math.max(1, Math.floor(grid.width / (page.cellMinimum + page.gap)))
        cellWidth: Math.floor(grid.width / grid.columns)
        cellHeight: 126 + page.gap
        model: page.screen.episodes
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        Basic.ScrollBar.vertical: Basic.ScrollBar {}

        // A view keeps its first cell in place when the blocks above it grow (a record arriving, the
        // synopsis opening), which would push the page's top out of sight: a page the viewer has not
        // scrolled away from its top stays at its top.
        property bool scrolledAway: false
        onMovementEnded: grid.scrolledAway = !grid.atYBeginning
        onMovementStarted: grid.scrolledAway = true
        readonly property real blocksHeight: grid.headerItem ? grid.headerItem.height : 0
        onBlocksHeightChanged: if (!grid.scrolledAway) grid.positionViewAtBeginning()

        // 6.4 makes a view's header and footer outside the page's context, so these two read the page's
        // ids as the file's own.
        header: DetailBlocks {
            width: grid.width // qmllint disable unqualified
            screen: page.screen // qmllint disable unqualified
            gap: page.gap // qmllint disable unqualified
        }
        delegate: Item {
            id: slot

            required property int number
            required property string label
            required property string badge
            required property bool watched

            width: grid.cellWidth // qmllint disable unqualified
            height: grid.cellHeight // qmllint disable unqualified

            EpisodeCell {
                width: slot.width - 12
                height: slot.height - 12
                number: slot.number
                label: slot.label
                badge: slot.badge
                watched: slot.watched
                cover: page.screen.cover // qmllint disable unqualified
                enabled: !page.screen.busy // qmllint disable unqualified
                menu: page.screen.episodeMenu // qmllint disable unqualified
                onClicked: page.screen.play(slot.number) // qmllint disable unqualified
            }
        }
        footer: Item {
            width: grid.width // qmllint disable unqualified
            height: extras.implicitHeight + 36

            // The title's extras, credits and comments, reading the record the page shows.
            Column {
                id: extras

                objectName: "detail.extrasSlot"
                y: 16
                width: parent.width - 12
                spacing: 23

                NativeDetailExtras {
                    width: extras.width
                    anime: page.screen.anime // qmllint disable unqualified
                    shown: page.lifecycle.isShown // qmllint disable unqualified
                }
                NativeComments {
                    width: extras.width
                    anime: page.screen.anime // qmllint disable unqualified
                    shown: page.lifecycle.isShown // qmllint disable unqualified
                    pageFlickable: grid // qmllint disable unqualified
                }
            }
        }
    }
    ShareDialog {
        model: page.screen.share
    }
    ActionMenu {
        model: page.screen.episodeMenu
    }
    // The downloads sheet, on the current episode and in the page's language; a language chosen there is
    // the page's too.
    Sheet {
        model: page.screen.downloadsSheet
        accessibleName: page.screen.downloadTitle

        NativeDownloadOptions {
            anchors.fill: parent
            anime: page.screen.anime
            initialEpisode: page.screen.episode
            language: page.screen.language
            onLanguagePicked: code => page.screen.chooseLanguageCode(code)
            onDismissRequested: page.screen.downloadsSheet.dismiss()
        }
    }
}
