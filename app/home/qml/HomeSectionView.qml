// 6.4 refuses to load a bound component from a Loader inside a list's delegate ("Cannot instantiate bound
// component outside its creation context"), so the views below are plain components that reach the row by
// its id, which the lint of that version calls unqualified.
// qmllint disable unqualified
import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.Home
import Orvane.AlertShelves

// One child of the home column, drawn by the view of its kind: the fixed top or bottom, or one of the
// viewer's sections. The screen lists only sections that are visible and have something to show.
Item {
    id: section

    required property HomeScreen screen
    required property string rawValue
    required property int kind
    // The alert feeds' shelves and the banner, and the list they scroll in.
    property HomeAlertShelves shelves
    property Flickable view

    // The quick tile asks for the For You screen.
    signal radarRequested
    // "Surprise me" found nothing to draw from yet.
    signal waitingRequested

    objectName: "home.section." + section.rawValue
    implicitHeight: view.implicitHeight

    // The view of the kind, in the order of the sections' declaration, then the column's fixed top and
    // bottom.
    Loader {
        id: view

        width: section.width
        sourceComponent: section.kind === 0 ? continueView : section.kind === 1 ? releasesView : section.kind === 2 ? dropsView : section.kind === 3 ? trendingView : section.kind === 4 ? seasonalView : section.kind === 5 ? forYouView : section.kind === 6 ? hungarianView : section.kind === 7 ? quickView : section.kind === 8 ? topView : section.kind === 9 ? bottomView : emptyView
    }

    Component {
        id: topView

        HomeHeader {
            width: section.width
            screen: section.screen
            shelves: section.shelves
            view: section.view
        }
    }
    Component {
        id: bottomView

        HomeFooter {
            width: section.width
            screen: section.screen
            onWaitingRequested: section.waitingRequested()
        }
    }
    Component {
        id: emptyView

        Item {}
    }
    Component {
        id: continueView

        ContinueWatchingSection {
            width: section.width
            model: section.screen.continueWatching
            onOpened: (anime, episode) => Navigator.openTitle(anime, episode)
        }
    }
    Component {
        id: releasesView

        ReleaseShelf {
            width: section.width
            shelves: section.shelves
        }
    }
    Component {
        id: dropsView

        SubtitleDropShelf {
            objectName: "home.subtitles"
            width: section.width
            shelves: section.shelves
        }
    }
    Component {
        id: trendingView

        TrendingSection {
            width: section.width
            screen: section.screen
            onOpened: anime => Navigator.openTitle(anime, 1)
        }
    }
    Component {
        id: seasonalView

        AnimeShelf {
            width: section.width
            title: section.screen.seasonalTitle
            model: section.screen.seasonal
            onOpened: anime => Navigator.openTitle(anime, 1)
        }
    }
    Component {
        id: forYouView

        ForYouSection {
            width: section.width
            model: section.screen.forYou
            onOpened: anime => Navigator.openTitle(anime, 1)
        }
    }
    Component {
        id: hungarianView

        AnimeShelf {
            width: section.width
            title: "Hungarian subtitles"
            model: section.screen.hungarian
            onOpened: anime => Navigator.openTitle(anime, 1)
        }
    }
    Component {
        id: quickView

        QuickTiles {
            width: section.width
            minimumTileWidth: section.screen.quickTileMinWidth
            shelves: section.shelves
            onRadarRequested: section.radarRequested()
        }
    }
}
