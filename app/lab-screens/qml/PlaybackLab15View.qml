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
                label: page.screen.texts.thisWeek
                tint: page.screen.overWeeklyCap ? StandardColors.orange : Theme.accent
            }
            LabStat {
                objectName: "session.underCap"
                value: page.screen.underCapValue
                label: page.screen.texts.daysUnderCap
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
                    text: page.screen.texts.overCapWarning
                    color: Theme.palette.readable(StandardColors.orange)
                    font.pixelSize: TextStyles.footnote
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.budget
            footnote: page.screen.texts.budgetNote

            LabRow {
                objectName: "session.dailyCap"
                title: page.screen.texts.dailyCap
                detail: page.screen.dailyCapText
                symbol: "calendar.badge.clock"

                Stepper {
                    objectName: "session.dailyStepper"
                    title: page.screen.texts.dailyCap
                    from: 1
                    to: 20
                    value: page.screen.dailyCap
                    onValueModified: page.screen.setDailyCap(value)
                }
            }
            LabDivider {}
            LabRow {
                objectName: "session.weeklyCap"
                title: page.screen.texts.weeklyCap
                detail: page.screen.weeklyCapText
                symbol: "calendar"

                Stepper {
                    objectName: "session.weeklyStepper"
                    title: page.screen.texts.weeklyCap
                    from: 1
                    to: 100
                    stepSize: 5
                    value: page.screen.weeklyCap
                    onValueModified: page.screen.setWeeklyCap(value)
                }
            }
            LabDivider {}
            LabRow {
                title: page.screen.texts.episodeLength
                detail: page.screen.texts.episodeLengthDetail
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
            title: page.screen.texts.bedtime
            footnote: page.screen.texts.bedtimeNote

            LabRow {
                objectName: "session.bedtime"
                title: page.screen.texts.bedtime
                detail: page.screen.bedtimeText
                symbol: "moon.zzz.fill"

                Stepper {
                    objectName: "session.hourStepper"
                    title: page.screen.texts.bedtime
                    from: 0
                    to: 23
                    value: page.screen.bedtimeHour
                    onValueModified: page.screen.setBedtimeHour(value)
                }
            }
            LabRow {
                objectName: "session.minute"
                title: page.screen.texts.minute
                detail: page.screen.bedtimeMinute.toString()
                symbol: "clock.badge"

                Stepper {
                    objectName: "session.minuteStepper"
                    title: page.screen.texts.minute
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
                Accessible.name: page.screen.fitsName

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    OText {
                        Layout.fillWidth: true
                        text: page.screen.texts.fitsBeforeBed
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
            title: page.screen.texts.startNow
            footnote: page.screen.texts.startNowNote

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
                        required property string accessibleName

                        objectName: "session.finish." + finishRow.count
                        title: finishRow.runText
                        detail: finishRow.lengthText
                        symbol: "play.fill"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: finishRow.accessibleName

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
            title: page.screen.texts.device
            footnote: page.screen.texts.deviceNote

            LabRow {
                title: page.screen.texts.keepAwake
                detail: page.screen.texts.keepAwakeDetail
                symbol: "sun.max.fill"

                FormSwitch {
                    objectName: "session.keepAwake"
                    Accessible.name: page.screen.texts.keepAwake
                    checked: page.screen.keepAwake
                    onToggled: page.screen.keepAwake = checked
                }
            }
            LabDivider {}
            LabRow {
                title: page.screen.texts.haptics
                detail: page.screen.texts.hapticsDetail
                symbol: "hand.tap.fill"

                FormSwitch {
                    objectName: "session.haptics"
                    Accessible.name: page.screen.texts.haptics
                    checked: page.screen.haptics
                    onToggled: page.screen.haptics = checked
                }
            }
            LabDivider {}
            TextButton {
                objectName: "session.testHaptic"
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                text: page.screen.texts.testHaptic
                symbol: "waveform"
                font.bold: true
                // This device has no haptic motor, so the button stays disabled rather than do nothing.
                enabled: page.screen.canTestHaptic
            }
        }
    }
}
