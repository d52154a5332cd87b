import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Designer

// One layout as a tile: a small picture of where its avatar sits, and its title.
DesignerTile {
    id: tile

    required property designerOption option
    required property color accent

    objectName: "studio8.layout." + tile.option.raw
    text: tile.option.title
    implicitHeight: content.implicitHeight + 8

    contentItem: ColumnLayout {
        id: content

        spacing: 6

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 4
            implicitHeight: 46
            radius: 10
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Qt.alpha(tile.accent, 0.55)
                }
                GradientStop {
                    position: 1
                    color: Theme.panel
                }
            }
            border.width: tile.selected ? 2 : 1
            border.color: tile.selected ? tile.accent : Qt.alpha(Theme.surfaceMark, 0.1)

            Rectangle {
                id: dot

                readonly property bool leading: tile.option.raw === "compact"

                x: dot.leading ? 8 : (parent.width - dot.width) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: dot.leading ? 20 : 26
                height: dot.width
                radius: dot.width / 2
                color: tile.accent
            }
        }
        OText {
            Layout.fillWidth: true
            text: tile.option.title
            color: tile.selected ? tile.accent : Theme.text
            font.pixelSize: 12
            font.bold: true
        }
    }
}
