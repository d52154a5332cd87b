import QtQuick
import Qt5Compat.GraphicalEffects
import Orvane.Kit

// The kit's raised surface: a panel with a sheen, a hairline edge, a soft shadow under it and, when
// `glowing`, a glow of the accent. Sheets, dialogs and menus are made of it, so it is opaque: what lies
// under a sheet never shows through its controls.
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

        objectName: "glass.surface"
        anchors.fill: parent
        radius: panel.radius
        color: Theme.panel
        border.width: 1
        border.color: Qt.alpha(Theme.surfaceMark, 0.1)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.lighter(Theme.panel, Theme.light ? 1.0 : 1.25)
            }
            GradientStop {
                position: 1
                color: Theme.panel
            }
        }
    }
    Item {
        id: body

        anchors.fill: parent
    }
}
