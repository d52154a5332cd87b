import QtQuick
import QtQuick.Shapes
import Orvane.Kit
import Orvane.Account

// The logo mark at the top of the sign-in sheet: a rounded tile from the accent to a light blue with the
// play symbol and a white dot at its upper right, over a glow of the accent. Not announced.
Item {
    id: mark

    readonly property real glowReach: Account.markGlow.gradientRadius

    implicitWidth: 76
    implicitHeight: 76
    Accessible.ignored: true

    SoftDisc {
        x: mark.width / 2 - mark.glowReach
        y: mark.height / 2 - mark.glowReach + 8
        width: mark.glowReach * 2
        height: mark.glowReach * 2
        entry: Account.markGlow
        tint: Theme.accent
        outline: Account.outline(width, height, 0, 0)
    }
    Shape {
        id: tile

        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: "transparent"
            strokeWidth: 0
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: tile.width
                y2: tile.height

                GradientStop {
                    position: 0
                    color: Theme.accent
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(0.35, 0.75, 1.0, 1)
                }
            }
            PathSvg {
                path: Account.outline(tile.width, tile.height, 22, 22)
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
