import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.PlayerOptions

// A window with one of the player's settings screens alone, opened by a launch switch until the profile
// screen leads there.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    PlaybackExtrasScreen {
        anchors.fill: parent
    }
}
