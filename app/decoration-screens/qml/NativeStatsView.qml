pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.StatsCards
import Orvane.DecorationScreens

// What the viewer has earned by watching: six number tiles, the week, the series watched longest with a
// way to share the figures, the level progress, the earned and pending badges and the newest credit
// transactions. Showing the screen awards every badge whose rule now holds.
NavigationPage {
    id: page

    readonly property StatisticsModel stats: DecorationScreens.statistics(page, page.lifecycle)
    readonly property ProgressCards progress: StatsCards.progress(page)
    readonly property ProfileCards profile: StatsCards.profileCards(page)

    title: "Statistics"
    flickable: scroller
    background: DecorationScreens.backdrop
    barColor: DecorationScreens.backdropBar
    titleColor: DecorationScreens.backdropInk

    Flickable {
        id: scroller

        objectName: "stats.scroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 18

            GridLayout {
                objectName: "stats.tiles"
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 12

                Repeater {
                    model: page.stats.tiles

                    StatCard {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 10
                    }
                }
            }
            WeeklyRecapCard {
                Layout.fillWidth: true
                cards: page.progress
            }
            TopSeriesCard {
                objectName: "stats.topSeries"
                Layout.fillWidth: true
                cards: page.profile
                ink: DecorationScreens.backdropInk
            }
            ShareStatsButton {
                Layout.fillWidth: true
                cards: page.profile
            }
            ShopHeading {
                Layout.fillWidth: true
                title: "Level progress"
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: level.implicitHeight + 32
                radius: 16
                color: Theme.panel

                ColumnLayout {
                    id: level

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.margins: 16
                    spacing: 8

                    Item {
                        id: track

                        Layout.fillWidth: true
                        Layout.preferredHeight: 14

                        Rectangle {
                            anchors.fill: parent
                            radius: 7
                            color: Qt.rgba(1, 1, 1, 0.08)
                        }
                        Rectangle {
                            objectName: "stats.levelBar"
                            width: Math.max(track.width * page.stats.levelFraction, 14)
                            height: 14
                            radius: 7
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop {
                                    position: 0
                                    color: Theme.accent
                                }
                                GradientStop {
                                    position: 1
                                    color: StandardColors.cyan
                                }
                            }
                        }
                    }
                    OText {
                        objectName: "stats.levelText"
                        Layout.fillWidth: true
                        text: page.stats.levelText
                        color: Qt.alpha(Theme.text, 0.6)
                        font.pixelSize: TextStyles.caption
                    }
                }
            }
            ShopHeading {
                Layout.fillWidth: true
                title: "Badges"
            }
            OText {
                visible: page.stats.earnedCount > 0
                text: "Earned"
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: TextStyles.caption
                font.bold: true
            }
            Repeater {
                model: page.stats.earned

                StatsBadgeRow {
                    Layout.fillWidth: true
                }
            }
            OText {
                visible: page.stats.pendingCount > 0
                topPadding: 4
                text: "In progress"
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: TextStyles.caption
                font.bold: true
            }
            Repeater {
                model: page.stats.pending

                StatsBadgeRow {
                    Layout.fillWidth: true
                }
            }
            ShopHeading {
                Layout.fillWidth: true
                title: "Credit history"
            }
            Repeater {
                model: page.stats.history

                Rectangle {
                    id: txRow

                    required property string note
                    required property string amountText
                    required property bool gain

                    Layout.fillWidth: true
                    implicitHeight: 44
                    radius: 12
                    color: Theme.panel

                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 11

                        Symbol {
                            name: txRow.gain ? "plus.circle.fill" : "minus.circle.fill"
                            size: 16
                            color: txRow.gain ? StandardColors.mint : StandardColors.orange
                        }
                        OText {
                            Layout.fillWidth: true
                            text: txRow.note
                            color: Theme.text
                            font.pixelSize: 13
                        }
                        OText {
                            text: txRow.amountText
                            color: txRow.gain ? StandardColors.mint : StandardColors.orange
                            font.pixelSize: 13
                            font.weight: Font.Black
                        }
                    }
                }
            }
        }
    }
}
