import QtQuick
import QtQuick.Shapes
import Orvane.Kit

// The party screen's backdrop: the palette background with two soft glows, one of the accent up and to
// the left and one of blue down and to the right. A glow is a circle whose colour fades out towards a
// rim well beyond the circle, as a heavy blur of it would.
Rectangle {
    id: backdrop

    component Glow: Shape {
        id: glow

        required property real diameter
        required property real blur
        required property color tint
        required property real offsetX
        required property real offsetY
        // The backdrop's middle, handed in: an inline component cannot see the ids of its file.
        required property real middleX
        required property real middleY
        readonly property real reach: glow.diameter / 2 + glow.blur

        width: 2 * glow.reach
        height: 2 * glow.reach
        x: glow.middleX - glow.reach + glow.offsetX
        y: glow.middleY - glow.reach + glow.offsetY

        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: glow.reach
                centerY: glow.reach
                centerRadius: glow.reach
                focalX: glow.reach
                focalY: glow.reach

                GradientStop {
                    position: 0
                    color: glow.tint
                }
                GradientStop {
                    position: (glow.diameter / 2 - glow.blur / 2) / glow.reach
                    color: Qt.alpha(glow.tint, glow.tint.a * 0.6)
                }
                GradientStop {
                    position: 1
                    color: "transparent"
                }
            }
            PathAngleArc {
                centerX: glow.reach
                centerY: glow.reach
                radiusX: glow.reach
                radiusY: glow.reach
                sweepAngle: 360
            }
        }
    }

    color: Theme.background
    clip: true

    Glow {
        diameter: 300
        blur: 100
        tint: Qt.alpha(Theme.accent, 0.38)
        middleX: backdrop.width / 2
        middleY: backdrop.height / 2
        offsetX: -120
        offsetY: -240
    }
    Glow {
        diameter: 260
        blur: 110
        tint: Qt.rgba(0.2, 0.7, 0.95, 0.25)
        middleX: backdrop.width / 2
        middleY: backdrop.height / 2
        offsetX: 140
        offsetY: 260
    }
}
