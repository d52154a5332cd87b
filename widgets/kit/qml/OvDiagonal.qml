import QtQuick
import QtQuick.Shapes

// A rectangle filled with a linear gradient of three stops (at 0, 0.5 and 1) from the point (`fromX`,
// `fromY`) to (`toX`, `toY`), each a share of its width and height: top-leading to bottom-trailing unless
// told otherwise.
Shape {
    id: diagonal

    property color start
    property color middle
    property color end
    property real fromX: 0
    property real fromY: 0
    property real toX: 1
    property real toY: 1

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
        startX: 0
        startY: 0
        PathLine {
            x: diagonal.width
            y: 0
        }
        PathLine {
            x: diagonal.width
            y: diagonal.height
        }
        PathLine {
            x: 0
            y: diagonal.height
        }
        PathLine {
            x: 0
            y: 0
        }
    }
}
