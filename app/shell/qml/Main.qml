import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Shell

// The app's one window.
Window {
    id: window

    width: 390
    height: 844
    visible: true
    color: Theme.background
    title: "Orvane"

    NativeRoot {
        anchors.fill: parent
    }
}
