pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Navigation
import Orvane.AlertScreens

// "New in Hungarian": the episodes whose Hungarian subtitle went live, grouped by day, under three
// filters. It refreshes when shown (at most every two minutes), and at once when pulled, on F5, from the
// toolbar and from "Try again"; a row opens its title.
NavigationPage {
    id: page

    readonly property ReleasesScreen screen: AlertScreens.releases(page, page.lifecycle)

    title: page.screen.heading
    objectName: "releases"
    flickable: list
    Keys.onPressed: event => event.accepted = page.screen.refresher.handleKey(event.key)
    trailingItems: [
        BarButton {
            objectName: "releases.refresh"
            symbol: "arrow.clockwise"
            text: "Refresh releases"
            showsText: false
            onClicked: page.screen.refresh()
        }
    ]

    ReleasesHeader {
        id: top

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        screen: page.screen
    }
    RefreshableList {
        id: list

        objectName: "releases.list"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 12
        clip: true
        refresher: page.screen.refresher
        model: page.screen.content === "sections" ? page.screen.rows : null
        spacing: 10
        leftMargin: 16
        rightMargin: 16
        activeFocusOnTab: true
        delegate: AlertRowItem {
            id: release

            required property int index
            required property string key
            required property real animeId
            required property string line
            required property string pill
            required property string cover
            required property string detail
            required property string accessibleName
            required property string section

            objectName: "releases.row." + release.index
            heading: release.section
            width: list.width - 32
            lineText: release.line
            detailText: release.detail
            pillText: release.pill
            coverSource: release.cover
            spokenName: release.accessibleName
            onActivated: page.screen.open(release.animeId)
        }
    }
}
