pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.LabKit
import Orvane.LabScreens

// The Time Machine room: six figures of the ledger, the last twelve weeks as a heat map, the months with
// the empty ones, the habits with the weekly goal, and the share card with its summary.
NavigationPage {
    id: page

    readonly property TimeMachineScreen screen: LabScreens.timeMachine(page, page.lifecycle)

    title: page.screen.title
    flickable: form

    FormPage {
        id: form

        objectName: "time.form"
        anchors.fill: parent
        columnTop: 16
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                LabStat {
                    objectName: "time.total"
                    value: page.screen.totalText
                    label: page.screen.texts.totalWatched
                    tint: Theme.accent
                }
                LabStat {
                    objectName: "time.episodes"
                    value: page.screen.episodesText
                    label: page.screen.texts.episodesDone
                    tint: Theme.secondary
                }
                LabStat {
                    objectName: "time.series"
                    value: page.screen.seriesText
                    label: page.screen.texts.seriesFinished
                    tint: StandardColors.orange
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                LabStat {
                    objectName: "time.sessions"
                    value: page.screen.sessionsText
                    label: page.screen.texts.sessionsLogged
                    tint: Theme.accent
                }
                LabStat {
                    objectName: "time.streak"
                    value: page.screen.streakText
                    label: page.screen.texts.currentStreak
                    tint: Theme.accent
                }
                LabStat {
                    objectName: "time.level"
                    value: page.screen.levelText
                    label: page.screen.texts.level
                    tint: Theme.accent
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.lastTwelveWeeks
            footnote: page.screen.texts.heatNote

            Flickable {
                objectName: "time.heat"
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                implicitHeight: heat.height + 12
                contentWidth: heat.width
                contentHeight: heat.height
                topMargin: 6
                interactive: contentWidth > width
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Accessible.role: Accessible.StaticText
                Accessible.name: page.screen.heatSummary

                Grid {
                    id: heat

                    flow: Grid.TopToBottom
                    rows: 7
                    spacing: 3

                    Repeater {
                        model: page.screen.heat

                        Rectangle {
                            id: square

                            required property int index
                            required property bool watched
                            required property real shade

                            objectName: "time.heat." + square.index
                            width: 13
                            height: 13
                            radius: 2.5
                            color: square.watched ? Qt.alpha(Theme.accent, square.shade) : Qt.alpha(Theme.surfaceMark, 0.05)
                        }
                    }
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.monthByMonth
            footnote: page.screen.texts.monthsNote

            OText {
                objectName: "time.noMonths"
                visible: !page.screen.hasMonths
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                text: page.screen.texts.nothingLogged
                color: Qt.alpha(Theme.text, 0.45)
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
            Repeater {
                model: page.screen.months

                ColumnLayout {
                    id: month

                    required property string monthId
                    required property string name
                    required property string detail
                    required property string duration
                    required property bool last

                    Layout.fillWidth: true
                    spacing: 0

                    LabRow {
                        objectName: "time.month." + month.monthId
                        title: month.name
                        detail: month.detail
                        symbol: "calendar"

                        OText {
                            objectName: "time.month." + month.monthId + ".duration"
                            text: month.duration
                            color: Qt.alpha(Theme.text, 0.6)
                            font.pixelSize: 12
                            font.weight: Font.Bold
                        }
                    }
                    LabDivider {
                        visible: !month.last
                    }
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.habits
            footnote: page.screen.texts.habitsNote

            LabRow {
                title: page.screen.texts.averageSession
                detail: page.screen.texts.averageSessionDetail
                symbol: "timer"

                OText {
                    objectName: "time.average"
                    text: page.screen.averageText
                    color: Qt.alpha(Theme.text, 0.6)
                    font.pixelSize: 12
                    font.weight: Font.Bold
                }
            }
            LabDivider {}
            LabRow {
                objectName: "time.busiest"
                title: page.screen.texts.busiestDay
                detail: page.screen.busiestText
                symbol: "flame.fill"

                OText {
                    objectName: "time.longest"
                    text: page.screen.longestText
                    color: Qt.alpha(Theme.text, 0.6)
                    font.pixelSize: 12
                    font.weight: Font.Bold
                }
            }
            LabDivider {}
            LabRow {
                objectName: "time.goal"
                title: page.screen.texts.weeklyGoal
                detail: page.screen.targetText
                symbol: "target"

                Stepper {
                    objectName: "time.goalStepper"
                    title: page.screen.texts.weeklyGoalStepper
                    from: page.screen.minimumHours
                    to: page.screen.maximumHours
                    stepSize: 1
                    value: page.screen.targetHours
                    onValueModified: page.screen.setTargetHours(value)
                }
            }
            LabDivider {}
            LabRow {
                objectName: "time.week"
                title: page.screen.texts.thisWeek
                detail: page.screen.weekStatus
                symbol: "chart.bar.fill"

                OText {
                    objectName: "time.weekWatched"
                    text: page.screen.weekWatched
                    color: page.screen.goalReached ? Theme.secondary : Qt.alpha(Theme.text, 0.6)
                    font.pixelSize: 12
                    font.weight: Font.Bold
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.shareCard

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                spacing: 8

                OText {
                    text: page.screen.texts.brand
                    color: Theme.accent
                    font.pixelSize: 10
                    font.weight: Font.Black
                    font.letterSpacing: 2
                }
                OText {
                    objectName: "time.shareHeadline"
                    Layout.fillWidth: true
                    text: page.screen.shareHeadline
                    color: Theme.text
                    font.pixelSize: 18
                    font.weight: Font.Black
                    wrapMode: Text.Wrap
                }
                OText {
                    objectName: "time.shareLine"
                    Layout.fillWidth: true
                    text: page.screen.shareLine
                    color: Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
            }
        }
        TextButton {
            objectName: "time.share"
            Layout.fillWidth: true
            prominent: true
            radius: 12
            text: page.screen.texts.shareSummary
            symbol: "square.and.arrow.up"
            font.pixelSize: 13
            onClicked: page.screen.shareSummary()
        }
    }
    ShareDialog {
        model: page.screen.share
    }
}
