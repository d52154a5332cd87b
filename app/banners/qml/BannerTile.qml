import QtQuick
import Orvane.Kit
import Orvane.Banners

// One labelled banner of the gallery.
Column {
    id: tile

    required property string label
    required property string raw

    spacing: 6
    objectName: "banners.tile." + tile.label

    OText {
        width: tile.width
        text: tile.label
        font.pixelSize: TextStyles.footnote
        font.weight: Font.DemiBold
        color: Theme.secondary
    }
    ProfileBanner {
        width: tile.width
        height: 96
        raw: tile.raw
    }
}
