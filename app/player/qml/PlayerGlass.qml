import QtQuick

// The player's glass surface: a dark, slightly lifted pane with a faint white edge, behind cards and panels.
Rectangle {
    id: glass

    property real stroke: 0.1

    radius: 24
    color: Qt.rgba(0.09, 0.09, 0.11, 0.88)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, glass.stroke)

    Rectangle {
        anchors.fill: parent
        radius: glass.radius
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(1, 1, 1, 0.07)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(1, 1, 1, 0)
            }
        }
    }
}
