pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Home

// The top ten of the trending list, with the source of the list beside its heading.
ColumnLayout {
    id: section

    required property HomeScreen screen

    signal opened(anime: anime)

    spacing: 13

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        SectionHeading {
            Layout.fillWidth: true
            title: section.screen.trendingTitle
        }
        Pill {
            text: section.screen.trendingPill
            tint: Theme.accent
        }
    }
    Repeater {
        model: section.screen.trending

        delegate: NativeTrendingRow {
            Layout.fillWidth: true
            onClicked: section.opened(anime)
        }
    }
}
