pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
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

    RefreshableList {
        id: list

        objectName: "radar.list"
        anchors.fill: parent
        refresher: page.screen.refresher
        model: page.screen.rows
        spacing: 12
        leftMargin: 16
        rightMargin: 16
        activeFocusOnTab: true
        header: ColumnLayout {
            width: list.width - 32
            spacing: 16

            ChipRow {
                Layout.fillWidth: true
                Layout.topMargin: 8
                labels: ["Everything", "Hungarian", "English"]
                keys: ["all", "hu", "en"]
                fills: [Theme.accent, AlertScreens.hungarianColor, AlertScreens.englishColor]
                current: page.screen.filter + 1
                prefix: "radar.filter."
                onChosen: index => page.screen.setFilter(index - 1)
            }
            SegmentedPicker {
                objectName: "radar.window"
                Layout.fillWidth: true
                title: "Window"
                labels: ["7 days", "14 days", "30 days"]
                currentIndex: page.screen.window === 7 ? 0 : page.screen.window === 14 ? 1 : 2
                onActivated: index => page.screen.setWindow(index === 0 ? 7 : index === 1 ? 14 : 30)
            }
            NativeEmpty {
                objectName: "radar.empty"
                Layout.fillWidth: true
                Layout.topMargin: 40
                visible: page.screen.empty
                title: "No subtitle drops yet"
                detail: "Nothing has been published in this window and language."
                icon: "captions.bubble"
            }
        }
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
