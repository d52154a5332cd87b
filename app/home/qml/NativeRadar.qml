import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.Home
import Orvane.AlertShelves

// The For You screen: the viewer's taste as this device ranks it, the newest Hungarian episodes, and up to
// twenty picks with the reason for each. Pull down or F5 reloads the catalogue.
NavigationPage {
    id: page

    readonly property RadarScreen screen: Home.radar(page, page.lifecycle)
    readonly property HomeAlertShelves fresh: AlertShelves.freshEpisodes(page, page.lifecycle)

    title: page.screen.title
    barColor: Theme.background
    flickable: list

    RefreshableList {
        id: list

        objectName: "radar.list"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        // The taste, the fresh episodes and the picks' heading scroll with the picks.
        header: ForYouHeader {
            width: list.width // qmllint disable unqualified
            screen: page.screen // qmllint disable unqualified
            fresh: page.fresh // qmllint disable unqualified
        }
        refresher: page.screen.refresher
        model: page.screen.suggestions
        spacing: 10
        bottomMargin: 40
        focus: true
        Accessible.role: Accessible.List
        Accessible.name: page.screen.picksHeading

        delegate: SuggestionCard {
            width: list.width // qmllint disable unqualified
            onOpened: anime => Navigator.openTitle(anime, 1)
        }
    }
}
