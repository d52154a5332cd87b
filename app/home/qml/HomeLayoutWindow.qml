import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.Home

// A window with the home layout editor alone, opened by a launch switch until the settings lead there.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    NavigationStack {
        anchors.fill: parent
        focus: true
        rootPage: editor
    }
    Component {
        id: editor

        HomeLayout8View {}
    }
}
