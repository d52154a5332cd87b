import QtQuick
import Orvane.Kit
import Orvane.ProfileLook

// One accent swatch: a disc of its colour, ringed in white while the stored text is its own exactly.
DesignerTile {
    id: tile

    required property accentSwatch swatch
    required property string stored

    objectName: "studio8.swatch." + tile.swatch.name
    text: tile.swatch.name
    selected: Accent.isChosen(tile.stored, tile.swatch.hex)
    implicitWidth: 44
    implicitHeight: 44
    ringRadius: 22

    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 34
            height: 34
            radius: 17
            color: Accent.colorFromHex(tile.swatch.hex)
            border.width: tile.selected ? 2.5 : 0
            border.color: StandardColors.white
        }
    }
}
