import QtQuick
import QtQuick.Shapes

// A rectangle, its corners rounded to `radius`, filled with a linear gradient of three stops (at 0, 0.5
// and 1) from the point (`fromX`, `fromY`) to (`toX`, `toY`), each a share of its width and height:
// top-leading to bottom-trailing unless told otherwise.
Shape {
    id: diagonal

    property color start
    property color middle
    property color end
    property real fromX: 0
    property real fromY: 0
    property real toX: 1
    property real toY: 1
    property real radius: 0
    readonly property real corner: Math.min(diagonal.radius, diagonal.width / 2, diagonal.height / 2)

    antialiasing: diagonal.corner > 0
    Accessible.ignored: true

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: diagonal.fromX * diagonal.width
            y1: diagonal.fromY * diagonal.height
            x2: diagonal.toX * diagonal.width
            y2: diagonal.toY * diagonal.height
            GradientStop {
                position: 0
                color: diagonal.start
            }
            GradientStop {
                position: 0.5
                color: diagonal.middle
            }
            GradientStop {
                position: 1
                color: diagonal.end
            }
        }
        startX: diagonal.corner
        startY: 0
        PathLine {
            x: diagonal.width - diagonal.corner
            y: 0
        }
        PathArc {
            x: diagonal.width
            y: diagonal.corner
            radiusX: diagonal.corner
            radiusY: diagonal.corner
        }
        PathLine {
            x: diagonal.width
            y: diagonal.height - diagonal.corner
        }
        PathArc {
            x: diagonal.width - diagonal.corner
            y: diagonal.height
            radiusX: diagonal.corner
            radiusY: diagonal.corner
        }
        PathLine {
            x: diagonal.corner
            y: diagonal.height
        }
        PathArc {
            x: 0
            y: diagonal.height - diagonal.corner
            radiusX: diagonal.corner
            radiusY: diagonal.corner
        }
        PathLine {
            x: 0
            y: diagonal.corner
        }
        PathArc {
            x: diagonal.corner
            y: 0
            radiusX: diagonal.corner
            radiusY: diagonal.corner
        }
    }
}
