import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.DetailExtras

// A window with the blocks under a title alone ("--detail-extras"), for screenshots and flows.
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
