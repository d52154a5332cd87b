import QtQuick
import Orvane.Kit
import Orvane.Banners

// One labelled banner of the gallery.
Column {
    id: tile

    required property string label
    required property string raw
    property real bannerHeight: 60

    spacing: 6
    objectName: "banners.tile." + tile.label

    OText {
        width: tile.width
        text: tile.label
        font.pixelSize: TextStyles.footnote
        font.weight: Font.DemiBold
        color: Qt.alpha(Theme.text, 0.7)
    }
    ProfileBanner {
        objectName: "banners.banner." + tile.label
        width: tile.width
        height: tile.bannerHeight
        raw: tile.raw
    }
}
