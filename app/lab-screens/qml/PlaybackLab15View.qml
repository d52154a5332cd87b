pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.LabKit
import Orvane.LabScreens

// The Session Planner room: progress against the caps, the budget, the bedtime window, finish times of a
// run started now and the device switches. Every control writes into the room's store at once.
NavigationPage {
    id: page

    readonly property SessionScreen screen: LabScreens.session(page, page.lifecycle)

    title: page.screen.title
    flickable: form
    FormPage {
        id: form

        objectName: "session.form"
        anchors.fill: parent
        columnTop: 12
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            LabStat {
                objectName: "session.today"
                value: page.screen.todayValue
                label: page.screen.todayLabel
                tint: page.screen.overDailyCap ? StandardColors.orange : Theme.secondary
            }
            LabStat {
                objectName: "session.week"
                value: page.screen.weekValue
                label: "this week"
                tint: page.screen.overWeeklyCap ? StandardColors.orange : Theme.accent
            }
            LabStat {
                objectName: "session.underCap"
                value: page.screen.underCapValue
                label: "days under cap"
                tint: Theme.accent
            }
        }
        Rectangle {
            objectName: "session.overCapWarning"
            visible: page.screen.overDailyCap
            Layout.fillWidth: true
            implicitHeight: warning.implicitHeight + 24
            radius: 12
            color: Qt.alpha(StandardColors.orange, 0.12)
            Accessible.role: Accessible.AlertMessage
            Accessible.name: warningText.text

            RowLayout {
                id: warning

                anchors.fill: parent
                anchors.margins: 12
                spacing: 10

                Symbol {
                    Layout.alignment: Qt.AlignTop
                    name: "exclamationmark.triangle.fill"
                    size: 17
                    color: Theme.palette.readable(StandardColors.orange, 3)
                }
                OText {
                    id: warningText

                    Layout.fillWidth: true
                    text: "Today already went over the daily cap. Tomorrow starts from zero — the budget never carries debt."
                    color: Theme.palette.readable(StandardColors.orange)
                    font.pixelSize: TextStyles.footnote
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: "Budget"
            footnote: "A completed episode counts. Starting one and stopping does not, so the counter cannot be inflated by browsing."

            LabRow {
                objectName: "session.dailyCap"
                title: "Daily cap"
                detail: page.screen.dailyCapText
                symbol: "calendar.badge.clock"

                Stepper {
                    objectName: "session.dailyStepper"
                    title: "Daily cap"
                    from: 1
                    to: 20
                    value: page.screen.dailyCap
                    onValueModified: page.screen.setDailyCap(value)
                }
            }
            LabDivider {}
            LabRow {
                objectName: "session.weeklyCap"
                title: "Weekly cap"
                detail: page.screen.weeklyCapText
                symbol: "calendar"

                Stepper {
                    objectName: "session.weeklyStepper"
                    title: "Weekly cap"
                    from: 1
                    to: 100
                    stepSize: 5
                    value: page.screen.weeklyCap
                    onValueModified: page.screen.setWeeklyCap(value)
                }
            }
            LabDivider {}
            LabRow {
                title: "Episode length"
                detail: "Used for every estimate on this screen"
                symbol: "clock"

                Stepper {
                    objectName: "session.lengthStepper"
                    title: page.screen.minutesText(value)
                    from: 5
                    to: 90
                    value: page.screen.episodeMinutes
                    onValueModified: page.screen.setEpisodeMinutes(value)
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: "Bedtime"
            footnote: "The window is measured from now to your bedtime; after it passes, the next day's bedtime is used."

            LabRow {
                objectName: "session.bedtime"
                title: "Bedtime"
                detail: page.screen.bedtimeText
                symbol: "moon.zzz.fill"

                Stepper {
                    objectName: "session.hourStepper"
                    title: "Bedtime"
                    from: 0
                    to: 23
                    value: page.screen.bedtimeHour
                    onValueModified: page.screen.setBedtimeHour(value)
                }
            }
            LabRow {
                objectName: "session.minute"
                title: "Minute"
                detail: page.screen.bedtimeMinute.toString()
                symbol: "clock.badge"

                Stepper {
                    objectName: "session.minuteStepper"
                    title: "Minute"
                    from: 0
                    to: 55
                    stepSize: 5
                    value: page.screen.bedtimeMinute
                    onValueModified: page.screen.setBedtimeMinute(value)
                }
            }
            LabDivider {}
            RowLayout {
                objectName: "session.fits"
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                Accessible.role: Accessible.StaticText
                Accessible.name: "Fits before bed: " + page.screen.episodesBeforeBed + ", " + page.screen.minutesLeftText

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    OText {
                        Layout.fillWidth: true
                        text: "Fits before bed"
                        color: Theme.text
                        font.pixelSize: TextStyles.subheadline
                        font.weight: Font.DemiBold
                    }
                    OText {
                        objectName: "session.minutesLeft"
                        Layout.fillWidth: true
                        text: page.screen.minutesLeftText
                        color: Theme.secondary
                        font.pixelSize: TextStyles.footnote
                        wrapMode: Text.Wrap
                    }
                }
                OText {
                    objectName: "session.episodesBeforeBed"
                    text: page.screen.episodesBeforeBed
                    color: Theme.accent
                    font.pixelSize: 30
                    font.weight: Font.Black
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: "If you start now"
            footnote: "A straight-line estimate at one episode after another, using the episode length above."

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Repeater {
                    model: page.screen.finishRows

                    LabRow {
                        id: finishRow

                        required property int count
                        required property string time
                        required property string runText
                        required property string lengthText

                        objectName: "session.finish." + finishRow.count
                        title: finishRow.runText
                        detail: finishRow.lengthText
                        symbol: "play.fill"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: finishRow.runText + ", " + finishRow.lengthText + ", ends at " + finishRow.time

                        OText {
                            objectName: "session.finish." + finishRow.count + ".time"
                            text: finishRow.time
                            color: Theme.text
                            font.pixelSize: TextStyles.subheadline
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: "Device"
            footnote: "Keep awake is applied the moment you flip it and is released when the app closes; it never survives a relaunch unless the switch is on."

            LabRow {
                title: "Keep the screen awake"
                detail: "While the app is in front"
                symbol: "sun.max.fill"

                FormSwitch {
                    objectName: "session.keepAwake"
                    Accessible.name: "Keep the screen awake"
                    checked: page.screen.keepAwake
                    onToggled: page.screen.keepAwake = checked
                }
            }
            LabDivider {}
            LabRow {
                title: "Haptics"
                detail: "A light tap on every Lab action"
                symbol: "hand.tap.fill"

                FormSwitch {
                    objectName: "session.haptics"
                    Accessible.name: "Haptics"
                    checked: page.screen.haptics
                    onToggled: page.screen.haptics = checked
                }
            }
            LabDivider {}
            TextButton {
                objectName: "session.testHaptic"
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                text: "Test the haptic"
                symbol: "waveform"
                font.bold: true
                // This device has no haptic motor, so the button stays disabled rather than do nothing.
                enabled: page.screen.canTestHaptic
            }
        }
    }
}
