import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.Browse

// A window with one browse screen, the statistics cards or the searchable watch history alone, opened by a
// launch switch for screenshots and flows; the cards and the history until the profile screens place them.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    NavigationStack {
        anchors.fill: parent
        focus: true
        rootPage: BrowseScreens.launchScreen === "history-search" ? history : BrowseScreens.launchScreen !== "browse" ? cards : BrowseScreens.launchMode === "HU Subs" ? hungarian : BrowseScreens.launchMode === "Seasonal" ? seasonal : BrowseScreens.launchMode === "Movies" ? movies : search
    }
    Component {
        id: search

        NativeBrowse {}
    }
    Component {
        id: hungarian

        HungarianBrowse {}
    }
    Component {
        id: seasonal

        SeasonalBrowse {}
    }
    Component {
        id: movies

        MoviesBrowse {}
    }
    Component {
        id: history

        History8View {}
    }
    Component {
        id: cards

        StatsCardsPage {}
    }
}
