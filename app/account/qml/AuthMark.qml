import QtQuick
import Qt5Compat.GraphicalEffects
import Orvane.Kit

// The logo mark at the top of the sign-in sheet: a rounded tile from the accent to a light blue with the
// play symbol and a white dot at its upper right, casting a glow of the accent. Not announced.
Item {
    id: mark

    implicitWidth: 76
    implicitHeight: 76
    Accessible.ignored: true

    RectangularGlow {
        x: 0
        y: 8
        width: mark.width
        height: mark.height
        glowRadius: 22
        spread: 0
        cornerRadius: 22 + glowRadius
        color: Qt.alpha(Theme.accent, 0.45)
    }
    Rectangle {
        id: tile

        anchors.fill: parent
        radius: 22
        visible: false
    }
    LinearGradient {
        anchors.fill: parent
        source: tile
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.accent
            }
            GradientStop {
                position: 1
                color: Qt.rgba(0.35, 0.75, 1.0, 1)
            }
        }
    }
    Symbol {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 2
        name: "play.fill"
        size: 34
        color: Qt.rgba(0, 0, 0, 0.82)
    }
    Rectangle {
        width: 9
        height: 9
        radius: 4.5
        x: mark.width / 2 + 24 - width / 2
        y: mark.height / 2 - 24 - height / 2
        color: StandardColors.white
    }
}
