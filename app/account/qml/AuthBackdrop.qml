pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Orvane.Kit
import Orvane.Account

// Behind the sign-in sheet: the palette's background with three soft circles that glide to their drift
// places and back, nine seconds each way, while the sheet is on screen. Under reduced motion at its
// appearance the backdrop stays at rest for its whole life. Its corners follow the sheet's.
Item {
    id: backdrop

    property real topRadius: 0
    property real bottomRadius: 0
    // 0 with the circles at rest, 1 at their drift places.
    property real phase: 0
    // Decided once, when the backdrop appears.
    property bool still: true
    readonly property string outline: Account.outline(backdrop.width, backdrop.height, backdrop.topRadius,
                                                      backdrop.bottomRadius)

    Component.onCompleted: backdrop.still = Motion.reduceMotion

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: "transparent"
            strokeWidth: 0
            fillColor: Theme.background

            PathSvg {
                path: backdrop.outline
            }
        }
    }
    Repeater {
        model: Account.backdropCircles

        delegate: SoftDisc {
            id: circle

            required property int index
            required property authCircle modelData

            anchors.fill: parent
            entry: circle.modelData
            tint: circle.modelData.accent ? Theme.accent : circle.modelData.color
            outline: backdrop.outline
            centreX: backdrop.width / 2 + Account.circleOffsetX(circle.index, backdrop.phase, backdrop.still)
            centreY: backdrop.height / 2 + Account.circleOffsetY(circle.index, backdrop.phase, backdrop.still)
        }
    }
    SequentialAnimation {
        running: !backdrop.still && backdrop.visible
        loops: Animation.Infinite

        NumberAnimation {
            target: backdrop
            property: "phase"
            to: 1
            duration: Account.driftMilliseconds
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            target: backdrop
            property: "phase"
            to: 0
            duration: Account.driftMilliseconds
            easing.type: Easing.InOutSine
        }
    }
}
