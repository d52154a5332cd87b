import QtQuick
import QtQuick.Shapes

// A ring whose arc, from the top and clockwise, is the share `progress` (0 to 1) of the circle.
Shape {
    id: gauge

    required property real progress
    required property color tint
    readonly property real lineWidth: 3

    Accessible.ignored: true

    ShapePath {
        strokeWidth: gauge.lineWidth
        strokeColor: Qt.alpha(gauge.tint, 0.25)
        fillColor: "transparent"
        PathAngleArc {
            centerX: gauge.width / 2
            centerY: gauge.height / 2
            radiusX: (gauge.width - gauge.lineWidth) / 2
            radiusY: (gauge.height - gauge.lineWidth) / 2
            startAngle: 0
            sweepAngle: 360
        }
    }
    ShapePath {
        strokeWidth: gauge.lineWidth
        strokeColor: gauge.tint
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        PathAngleArc {
            centerX: gauge.width / 2
            centerY: gauge.height / 2
            radiusX: (gauge.width - gauge.lineWidth) / 2
            radiusY: (gauge.height - gauge.lineWidth) / 2
            startAngle: -90
            sweepAngle: 360 * gauge.progress
        }
    }
}
