import QtQuick
import QtQuick.Templates as T
import Orvane.Kit
import Orvane.Navigation

// A list with pull to refresh: pulling down past the top and letting go past the threshold asks
// `refresher` to refresh, F5 does the same, and the spinner stays while the refresh runs.
ListView {
    id: list

    required property RefreshControl refresher
    // How far the list is pulled past its top, which is its origin: a header's top, when it has one.
    readonly property real pull: Math.max(0, list.originY - list.contentY)

    boundsBehavior: Flickable.DragOverBounds
    activeFocusOnTab: true
    keyNavigationEnabled: true
    Keys.onPressed: event => event.accepted = list.refresher.handleKey(event.key)
    onDraggingChanged: if (!list.dragging) list.refresher.releasePull(list.pull)
    // Room for the spinner while the refresh runs.
    topMargin: list.refresher.refreshing ? 56 : 0
    Behavior on topMargin {
        enabled: !Motion.reduceMotion
        NumberAnimation {
            duration: 200
        }
    }
    T.ScrollIndicator.vertical: ScrollMark {}

    Item {
        objectName: "refresh.indicator"
        parent: list
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 32
        height: 32
        visible: list.refresher.refreshing || list.pull > 4
        Accessible.role: Accessible.Indicator
        Accessible.name: list.refresher.label

        Symbol {
            id: spinner

            anchors.centerIn: parent
            name: "arrow.clockwise"
            size: 22
            color: list.pull >= list.refresher.threshold || list.refresher.refreshing ? Theme.accent : Qt.alpha(Theme.surfaceMark, 0.5)
            rotation: list.refresher.refreshing ? 0 : list.pull / list.refresher.threshold * 270
        }
        RotationAnimator {
            target: spinner
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: list.refresher.refreshing && list.visible && !Motion.reduceMotion
        }
    }
}
