import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Shell

// The shared components over the catalogue, for looking at them; reached only by a launch switch.
ColumnLayout {
    id: gallery

    spacing: 20

    OrvaneHeader {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 12
    }
    AnimeShelf {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        title: "Trending"
        model: Catalog.trendingModel
    }
    OrvaneGlassCard {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        cornerRadius: 26
        padding: 16
        tint: Qt.alpha(Theme.accent, 0.12)

        OText {
            text: "ORVANE ANIME"
            color: Theme.text
            font.pixelSize: TextStyles.headline
            font.weight: Font.DemiBold
        }
    }
    AnimeGrid {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        clip: true
        model: Catalog.titlesModel
    }
}
