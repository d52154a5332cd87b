pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.DecorationScreens

// A window with one decoration screen alone, opened by a launch switch until the profile leads there.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    NavigationStack {
        anchors.fill: parent
        focus: true
        visible: DecorationScreens.launchScreen !== "sheet"
        rootPage: DecorationScreens.launchScreen === "credit-shop" ? shop : DecorationScreens.launchScreen === "statistics" ? statistics : picker
    }
    Loader {
        anchors.fill: parent
        active: DecorationScreens.launchScreen === "sheet"
        source: "DecorationSheetView.qml"
    }
    Component {
        id: picker

        NativeDecorations {}
    }
    Component {
        id: shop

        NativeDecorationShop {}
    }
    Component {
        id: statistics

        NativeStatsView {}
    }
}
