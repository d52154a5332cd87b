import QtQuick
import QtQuick.Window
import Orvane.Widgets.Activity

// The one small window of the downloads activity: shown while the app runs a batch and for a minute after
// it ends, above other windows like the notices of the desktop, without a frame of its own. Its view is made
// only while it is shown: most of the time no batch runs.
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

    // This version of Qt cannot make a loader's component a bound one outside the context it was made in,
    // so the view reaches the window's id unqualified.
    // qmllint disable unqualified
    Loader {
        id: view

        anchors.fill: parent
        anchors.margins: 8
        active: window.follower.shown
        sourceComponent: ActivityView {
            follower: window.follower
        }
    }
    // qmllint enable unqualified
}
