import QtQuick
import Orvane.Shell

// The app's one window, around its content made just before it (Main.qml).
Window {
    id: window

    required property Item content

    width: RootLayout.preferredWidth
    height: RootLayout.preferredHeight
    // The composition root shows it once it has placed it where the last launch left it.
    visible: false
    color: WindowLook.color
    title: "Orvane"

    // Ctrl+Q quits from anywhere in the app, as on every desktop.
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    // The chooser decides on the window's width; it is told every change.
    onWidthChanged: RootLayout.windowWidth = window.width
    Component.onCompleted: {
        RootLayout.windowWidth = window.width;
        window.content.parent = window.contentItem;
        window.content.anchors.fill = window.contentItem;
    }
}
