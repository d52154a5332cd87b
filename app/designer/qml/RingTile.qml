import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Designer
import Orvane.ProfileLookViews

// One ring as a tile: the ring around a faint disc, and its title.
DesignerTile {
    id: tile

    required property designerOption option
    required property color accent

    objectName: "studio8.ring." + tile.option.raw
    text: tile.option.title
    ringRadius: 12

    contentItem: ColumnLayout {
        spacing: 6

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 58
            implicitHeight: 58

            Rectangle {
                anchors.centerIn: parent
                width: 46
                height: 46
                radius: 23
                color: Qt.alpha(Theme.surfaceMark, 0.06)
            }
            AvatarRing8View {
                anchors.centerIn: parent
                ring: tile.option.raw
                accent: tile.accent
                size: 38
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
