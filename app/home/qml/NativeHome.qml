pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Navigation
import Orvane.Home
import Orvane.AlertShelves

// The home tab: one scrolling column with the header, the catalogue's notices, the hero, the viewer's
// sections in their order, the genre shortcuts, "Surprise me" and the metadata line. Pull down or F5
// reloads the catalogue; every title opens through the navigator.
NavigationPage {
    id: page

    readonly property HomeScreen screen: Home.screen(page, page.lifecycle)
    readonly property HomeAlertShelves shelves: AlertShelves.shelves(page, page.lifecycle)
    readonly property real columnWidth: Math.min(page.width - 2 * page.screen.margin, page.screen.columnMaxWidth)

    barHidden: true
    flickable: list

    Component {
        id: waiting

        SurpriseWaiting {}
    }
    Component {
        id: radar

        NativeRadar {}
    }

    RefreshableList {
        id: list

        objectName: "home.list"
        anchors.fill: parent
        refresher: page.screen.refresher
        model: page.screen.sections
        spacing: 24
        bottomMargin: 25
        focus: true
        Accessible.role: Accessible.List
        Accessible.name: "Home"

        delegate: HomeSectionView {
            x: (list.width - width) / 2
            width: page.columnWidth
            screen: page.screen
            shelves: page.shelves
            view: list
            onRadarRequested: page.navigation.push(radar)
            onWaitingRequested: page.navigation.push(waiting)
        }
    }
}
