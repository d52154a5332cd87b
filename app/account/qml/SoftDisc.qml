import QtQuick
import QtQuick.Shapes
import Orvane.Account

// A blurred disc of one colour, drawn as a radial gradient from C++'s stops, painting only inside
// `outline` (an SVG path in the item's own coordinates), so that a backdrop keeps its rounded corners.
Shape {
    id: disc

    required property authCircle entry
    required property color tint
    required property string outline
    property real centreX: width / 2
    property real centreY: height / 2

    ShapePath {
        strokeColor: "transparent"
        strokeWidth: 0
        fillGradient: RadialGradient {
            centerX: disc.centreX
            centerY: disc.centreY
            centerRadius: disc.entry.gradientRadius
            focalX: disc.centreX
            focalY: disc.centreY

            GradientStop {
                position: disc.entry.stopPositions[0]
                color: Qt.alpha(disc.tint, disc.entry.opacity * disc.entry.stopAlphas[0])
            }
            GradientStop {
                position: disc.entry.stopPositions[1]
                color: Qt.alpha(disc.tint, disc.entry.opacity * disc.entry.stopAlphas[1])
            }
            GradientStop {
                position: disc.entry.stopPositions[2]
                color: Qt.alpha(disc.tint, disc.entry.opacity * disc.entry.stopAlphas[2])
            }
            GradientStop {
                position: disc.entry.stopPositions[3]
                color: Qt.alpha(disc.tint, disc.entry.opacity * disc.entry.stopAlphas[3])
            }
            GradientStop {
                position: disc.entry.stopPositions[4]
                color: Qt.alpha(disc.tint, disc.entry.opacity * disc.entry.stopAlphas[4])
            }
            GradientStop {
                position: disc.entry.stopPositions[5]
                color: Qt.alpha(disc.tint, disc.entry.opacity * disc.entry.stopAlphas[5])
            }
            GradientStop {
                position: disc.entry.stopPositions[6]
                color: Qt.alpha(disc.tint, disc.entry.opacity * disc.entry.stopAlphas[6])
            }
        }
        PathSvg {
            path: disc.outline
        }
    }
}
