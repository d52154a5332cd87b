import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.LibraryScreens

// A window with one library screen alone, opened by a launch switch until the profile leads there.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    NavigationStack {
        anchors.fill: parent
        focus: true
        rootPage: LibraryScreens.launchScreen === "history" ? history : LibraryScreens.launchScreen === "anilist" ? anilist : watchlist
    }
    Component {
        id: watchlist

        NativeWatchlist {}
    }
    Component {
        id: history

        NativeHistory {}
    }
    Component {
        id: anilist

        NativeAniList {}
    }
}
