import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.DecorationScreens

// Every decoration on one sheet in a window of its own ("--decoration-sheet"), for the screenshots.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    DecorationSheetView {
        anchors.fill: parent
    }
}
