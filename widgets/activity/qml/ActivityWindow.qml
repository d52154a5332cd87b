import QtQuick
import QtQuick.Window
import Orvane.Widgets.Activity

// The one small window of the downloads activity: shown while the app runs a batch and for a minute after
// it ends, above other windows like the notices of the desktop, without a frame of its own.
Window {
    id: window

    required property ActivityFollower follower

    objectName: "activity.window"
    title: window.follower.faces.header
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    color: "transparent"
    width: 340
    height: view.implicitHeight + 16
    // In the top right corner, where the desktop's own notices appear.
    x: Screen.virtualX + Screen.width - window.width - 16
    y: Screen.virtualY + 16
    visible: window.follower.shown

    ActivityView {
        id: view

        anchors.fill: parent
        anchors.margins: 8
        follower: window.follower
    }
}
