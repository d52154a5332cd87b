import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.Browse

// A window with the statistics cards or the searchable watch history alone, opened by a launch switch
// until the profile screens place them.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    NavigationStack {
        anchors.fill: parent
        focus: true
        rootPage: BrowseScreens.launchScreen === "history-search" ? history : cards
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
