pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Orvane.Kit
import Orvane.Account

// Behind the sign-in sheet: the palette's background with three soft circles that glide to their drift
// places and back, nine seconds each way, while the sheet is on screen. Under reduced motion at its
// appearance the backdrop stays at rest for its whole life.
Item {
    id: backdrop

    // 0 with the circles at rest, 1 at their drift places.
    property real phase: 0
    // Decided once, when the backdrop appears.
    readonly property bool still: backdrop.stillAtStart
    property bool stillAtStart: true

    clip: true
    Component.onCompleted: backdrop.stillAtStart = Motion.reduceMotion

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Repeater {
        model: Account.backdropCircles

        delegate: RadialGradient {
            id: circle

            required property authCircle modelData
            required property int index
            readonly property color tint: circle.modelData.accent ? Theme.accent : circle.modelData.color

            width: circle.modelData.gradientRadius * 2
            height: width
            x: backdrop.width / 2 + Account.circleOffsetX(circle.index, backdrop.phase, backdrop.still) - width / 2
            y: backdrop.height / 2 + Account.circleOffsetY(circle.index, backdrop.phase, backdrop.still) - height / 2
            horizontalRadius: circle.modelData.gradientRadius
            verticalRadius: circle.modelData.gradientRadius
            cached: true
            gradient: Gradient {
                GradientStop {
                    position: circle.modelData.stopPositions[0]
                    color: Qt.alpha(circle.tint, circle.modelData.opacity * circle.modelData.stopAlphas[0])
                }
                GradientStop {
                    position: circle.modelData.stopPositions[1]
                    color: Qt.alpha(circle.tint, circle.modelData.opacity * circle.modelData.stopAlphas[1])
                }
                GradientStop {
                    position: circle.modelData.stopPositions[2]
                    color: Qt.alpha(circle.tint, circle.modelData.opacity * circle.modelData.stopAlphas[2])
                }
                GradientStop {
                    position: circle.modelData.stopPositions[3]
                    color: Qt.alpha(circle.tint, circle.modelData.opacity * circle.modelData.stopAlphas[3])
                }
                GradientStop {
                    position: circle.modelData.stopPositions[4]
                    color: Qt.alpha(circle.tint, circle.modelData.opacity * circle.modelData.stopAlphas[4])
                }
                GradientStop {
                    position: circle.modelData.stopPositions[5]
                    color: Qt.alpha(circle.tint, circle.modelData.opacity * circle.modelData.stopAlphas[5])
                }
                GradientStop {
                    position: circle.modelData.stopPositions[6]
                    color: Qt.alpha(circle.tint, circle.modelData.opacity * circle.modelData.stopAlphas[6])
                }
            }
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
            easing.type: Easing.InOutSine // qmllint disable
        }
        NumberAnimation {
            target: backdrop
            property: "phase"
            to: 0
            duration: Account.driftMilliseconds
            easing.type: Easing.InOutSine // qmllint disable
        }
    }
}
