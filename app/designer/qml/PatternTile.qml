pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Orvane.Kit
import Orvane.Designer
import Orvane.ProfileLookViews

// One backdrop pattern as a tile: a swatch of the pattern over a dark grey, and its title.
DesignerTile {
    id: tile

    required property designerOption option
    required property color accent

    objectName: "studio8.pattern." + tile.option.raw
    text: tile.option.title
    ringRadius: 9

    contentItem: ColumnLayout {
        spacing: 5

        Item {
            Layout.fillWidth: true
            implicitHeight: 40

            Rectangle {
                id: swatch

                anchors.fill: parent
                radius: 9
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Qt.rgba(0.1, 0.1, 0.1, 1)
                    }
                    GradientStop {
                        position: 1
                        color: Qt.rgba(0.06, 0.06, 0.06, 1)
                    }
                }
                layer.enabled: true
                layer.effect: OpacityMask {
                    maskSource: corners
                }

                ProfilePatternView8 {
                    anchors.fill: parent
                    pattern: tile.option.raw
                    accent: tile.accent
                }
            }
            Rectangle {
                id: corners

                anchors.fill: parent
                radius: 9
                visible: false
            }
            Rectangle {
                anchors.fill: parent
                radius: 9
                color: "transparent"
                border.width: tile.selected ? 2 : 1
                border.color: tile.selected ? tile.accent : Qt.alpha(Theme.surfaceMark, 0.1)
            }
        }
        OText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: tile.option.title
            color: tile.selected ? tile.accent : Qt.alpha(Theme.text, 0.6)
            font.pixelSize: 10
            font.weight: Font.DemiBold
        }
    }
}
