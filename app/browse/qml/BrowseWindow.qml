import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.Browse

// A window with one browse screen in a mode of its own ("--browse=MODE") or the statistics cards alone
// ("--stats-cards", "--level-up"), for screenshots and flows.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    NavigationStack {
        anchors.fill: parent
        focus: true
        rootPage: BrowseScreens.launchScreen !== "browse" ? cards : BrowseScreens.launchMode === "HU Subs" ? hungarian : BrowseScreens.launchMode === "Seasonal" ? seasonal : BrowseScreens.launchMode === "Movies" ? movies : search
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
        id: cards

        StatsCardsPage {}
    }
}
