import QtQuick
import Qt5Compat.GraphicalEffects
import Orvane.Kit

// The kit's raised surface: a dark glassy panel with a hairline edge, a soft shadow under it and, when
// `glowing`, a glow of the accent. Sheets, dialogs and menus are made of it.
Item {
    id: panel

    property real radius: 22
    property bool glowing: false
    default property alias content: body.data

    RectangularGlow {
        anchors.fill: surface
        anchors.topMargin: 10
        glowRadius: 28
        spread: 0.1
        cornerRadius: panel.radius + glowRadius
        color: Qt.rgba(0, 0, 0, Theme.light ? 0.18 : 0.55)
    }
    RectangularGlow {
        anchors.fill: surface
        visible: panel.glowing
        glowRadius: 18
        spread: 0.15
        cornerRadius: panel.radius + glowRadius
        color: Qt.alpha(Theme.accent, 0.18)
    }
    Rectangle {
        id: surface

        anchors.fill: parent
        radius: panel.radius
        color: Qt.alpha(Theme.panel, Theme.light ? 0.97 : 0.92)
        border.width: 1
        border.color: Qt.alpha(Theme.surfaceMark, 0.1)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.alpha(Qt.lighter(Theme.panel, Theme.light ? 1.0 : 1.25), 0.96)
            }
            GradientStop {
                position: 1
                color: Qt.alpha(Theme.panel, 0.94)
            }
        }
    }
    Item {
        id: body

        anchors.fill: parent
    }
}
