import QtQuick
import QtQuick.Shapes

// A white arc that turns while something loads; it stops turning when it is not running.
Item {
    id: spinner

    property bool running: false

    implicitWidth: 34
    implicitHeight: 34
    Accessible.role: Accessible.Animation
    Accessible.name: "Loading"

    Shape {
        anchors.fill: spinner
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.2)
            strokeWidth: 3
            fillColor: "transparent"
            PathAngleArc {
                centerX: 17
                centerY: 17
                radiusX: 15
                radiusY: 15
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: "white"
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 17
                centerY: 17
                radiusX: 15
                radiusY: 15
                startAngle: -90
                sweepAngle: 100
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.running && spinner.visible
        }
    }
}
