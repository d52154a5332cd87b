import QtQuick
import QtQuick.Window
import Orvane.Kit

// A gallery of drawings that no screen shows alone, filling a window of its own ("--gallery=Banners"),
// for screenshots: the launch names the gallery's file.
Window {
    id: window

    required property url gallery

    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    Loader {
        anchors.fill: parent
        source: window.gallery
    }
}
