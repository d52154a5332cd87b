import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.DetailExtras

// A window with the blocks under a title alone, opened by a launch switch until the title page holds them.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    NavigationStack {
        anchors.fill: parent
        focus: true
        rootPage: first
    }
    Component {
        id: first

        DetailExtrasPage {}
    }
}
