pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.StatsCards

// The statistics cards on one page, as the profile screens will place them: the weekly recap, the most
// watched series, sharing, the storage section and a row per badge; the level-up overlay over them while
// a level is waiting to be announced.
NavigationPage {
    id: page

    readonly property ProgressCards progress: StatsCards.progress(page)
    readonly property ProfileCards profile: StatsCards.profileCards(page)
    readonly property StorageSectionModel storage: StatsCards.storage(page)

    title: page.progress.pageTitle
    flickable: scroller

    Flickable {
        id: scroller

        objectName: "stats.scroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            x: 16
            y: 8
            width: scroller.width - 32
            spacing: 18

            WeeklyRecapCard {
                Layout.fillWidth: true
                cards: page.progress
            }
            TopSeriesCard {
                Layout.fillWidth: true
                cards: page.profile
            }
            ShareStatsButton {
                Layout.fillWidth: true
                cards: page.profile
            }
            StorageSection {
                Layout.fillWidth: true
                model: page.storage
            }
            SectionHeading {
                title: page.progress.badgesTitle
            }
            Repeater {
                model: page.progress.badges

                delegate: BadgeProgressRow {
                    required property badgeRow modelData

                    Layout.fillWidth: true
                    row: modelData
                }
            }
        }
    }
    LevelUpOverlay {
        anchors.fill: parent
        visible: page.progress.pendingLevel > 0
        model: StatsCards.levelUp(page, page.progress)
    }
}
