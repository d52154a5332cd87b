pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Navigation
import Orvane.AlertScreens

// The subtitle radar: every Hungarian or English subtitle drop of a window of days, newest first,
// narrowed to one language; a card opens its title. Pulling, or F5, fetches the feed again.
NavigationPage {
    id: page

    readonly property SubtitleRadarScreen screen: AlertScreens.subtitleRadar(page, page.lifecycle)

    title: page.screen.heading
    objectName: "subtitle.radar"
    flickable: list
    Keys.onPressed: event => event.accepted = page.screen.refresher.handleKey(event.key)

    RadarHeader {
        id: top

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        screen: page.screen
    }
    RefreshableList {
        id: list

        objectName: "radar.list"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 12
        clip: true
        refresher: page.screen.refresher
        model: page.screen.rows
        spacing: 12
        leftMargin: 16
        rightMargin: 16
        activeFocusOnTab: true
        delegate: AlertRowItem {
            id: card

            required property int index
            required property string key
            required property real animeId
            required property string line
            required property string detail
            required property string pill
            required property string cover
            required property string accessibleName

            objectName: "subtitle.row." + card.key
            lineText: card.line + " · " + card.detail
            pillText: card.pill
            coverSource: card.cover
            spokenName: card.accessibleName
            width: list.width - 32
            radius: 20
            color: Qt.alpha(AlertScreens.languageColor(card.pill), 0.12)
            pillTint: AlertScreens.languageColor(card.pill)
            coverWidth: 44
            coverHeight: 62
            onActivated: page.screen.open(card.animeId)
        }
    }
}
