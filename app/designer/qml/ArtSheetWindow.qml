import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Designer

// Every avatar outline with every ring, and every pattern, on one sheet in a window of its own
// ("--designer-sheet"), for the screenshots.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    ArtSheetView {
        anchors.fill: parent
    }
}
