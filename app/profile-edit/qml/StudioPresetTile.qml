import QtQuick
import Orvane.Kit
import Orvane.Banners

// One banner preset to choose in the studio: its look (moving for an animated one, marked "LIVE"), a
// white outline when it is the chosen one, and its name.
ButtonBase {
    id: tile

    required property string presetId
    required property string presetName
    required property bool animated
    required property bool chosen

    objectName: "studio.banner." + tile.presetId
    implicitHeight: 44 + 5 + label.implicitHeight
    text: tile.presetName
    accessibleRole: Accessible.RadioButton
    Accessible.name: tile.presetName
    Accessible.checked: tile.chosen

    background: Item {
        FocusRing {
            visible: tile.visualFocus
            innerRadius: 10
        }
    }
    contentItem: Column {
        spacing: 5

        Item {
            width: tile.width
            height: 44

            AnimatedBanner {
                anchors.fill: parent
                presetId: tile.presetId
            }
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "transparent"
                border.width: tile.chosen ? 2 : 1
                border.color: tile.chosen ? StandardColors.white : Qt.rgba(1, 1, 1, 0.12)
            }
            Rectangle {
                visible: tile.animated
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 3
                width: live.implicitWidth + 8
                height: live.implicitHeight + 4
                radius: height / 2
                color: Theme.accent

                OText {
                    id: live

                    anchors.centerIn: parent
                    text: "LIVE"
                    color: StandardColors.black
                    font.pixelSize: 7
                    font.weight: Font.Black
                    font.letterSpacing: 0.6
                }
            }
        }
        OText {
            id: label

            width: tile.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.presetName
            color: Qt.alpha(Theme.text, 0.6)
            font.pixelSize: 10
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }
}
