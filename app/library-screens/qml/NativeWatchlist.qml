import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.LibraryScreens

// The viewer's watchlist: the account's list when signed in, this device's favourites otherwise. It loads
// each time it is shown, when pulled down or on F5, and from the error's Retry; a chosen title is handed
// to whoever opens title screens.
NavigationPage {
    id: page

    readonly property WatchlistScreen screen: LibraryScreens.watchlist(page, page.lifecycle)

    title: page.screen.title
    flickable: grid.view
    Keys.onPressed: event => event.accepted = page.screen.refresher.handleKey(event.key)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        OText {
            objectName: "watchlist.local"
            Layout.fillWidth: true
            visible: page.screen.local
            text: page.screen.localCaption
            horizontalAlignment: Text.AlignHCenter
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
        }
        NativeError {
            objectName: "watchlist.error"
            Layout.fillWidth: true
            visible: page.screen.error !== ""
            text: page.screen.error
            onRetry: page.screen.retry()
        }
        Symbol {
            id: spinner

            objectName: "watchlist.loading"
            Layout.fillWidth: true
            visible: page.screen.loading
            name: "arrow.clockwise"
            size: 24
            color: Theme.accent
            Accessible.role: Accessible.Indicator
            Accessible.name: page.screen.refresher.label

            RotationAnimator {
                target: spinner
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: spinner.visible && page.lifecycle.isShown && !Motion.reduceMotion
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AnimeGrid {
                id: grid

                objectName: "watchlist.grid"
                anchors.fill: parent
                model: page.screen.items
                pullable: true
                onOpened: anime => page.screen.open(anime)
                onPullReleased: distance => page.screen.refresher.releasePull(distance)
            }
            NativeEmpty {
                objectName: "watchlist.empty"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                visible: page.screen.empty
                title: page.screen.emptyTitle
                detail: page.screen.emptyDetail
                icon: "bookmark"
            }
        }
    }
}
