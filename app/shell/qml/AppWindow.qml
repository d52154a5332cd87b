import QtQuick
import Orvane.Kit
import Orvane.Shell

// The app's one window, around its content made just before it (Main.qml).
Window {
    id: window

    required property Item content

    width: RootLayout.preferredWidth
    height: RootLayout.preferredHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    // The chooser decides on the window's width; it is told every change.
    onWidthChanged: RootLayout.windowWidth = window.width
    Component.onCompleted: {
        RootLayout.windowWidth = window.width;
        window.content.parent = window.contentItem;
        window.content.anchors.fill = window.contentItem;
    }
}
