import QtQuick
import Orvane.Kit
import Orvane.ProfileLookViews

// The credits, the streak and the watched episodes, each shown as the look allows.
Row {
    id: counters

    required property ProfileHeaderModel look

    objectName: "header.counters"
    spacing: 8

    CounterChip {
        objectName: "header.points"
        visible: counters.look.pointsShown
        symbol: "star.circle.fill"
        text: counters.look.pointsText
        tint: StandardColors.yellow
        fillOpacity: 0.18
    }
    CounterChip {
        objectName: "header.streak"
        visible: counters.look.streakShown
        symbol: "flame.fill"
        text: counters.look.streakText
        tint: StandardColors.orange
        fillOpacity: 0.16
    }
    Pill {
        objectName: "header.episodes"
        anchors.verticalCenter: parent.verticalCenter
        visible: counters.look.episodesShown
        text: counters.look.episodesText
        tint: Theme.accent
    }
}
