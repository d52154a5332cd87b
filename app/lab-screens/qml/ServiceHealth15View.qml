pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.LabKit
import Orvane.LabScreens

// The Service Health room: the summary, one row per probe, the catalogue's coverage, the history strip
// with the check on open, and the run and copy actions.
NavigationPage {
    id: page

    readonly property HealthScreen screen: LabScreens.health(page, page.lifecycle)

    function toneColor(tone: int): color {
        switch (tone) {
        case HealthScreen.Accent:
            return Theme.accent;
        case HealthScreen.Pass:
            return Theme.secondary;
        case HealthScreen.Fail:
            return StandardColors.orange;
        default:
            return Qt.alpha(Theme.text, 0.15);
        }
    }

    title: page.screen.title
    flickable: form
    Component.onCompleted: page.screen.checkOnOpen()

    FormPage {
        id: form

        objectName: "health.form"
        anchors.fill: parent
        columnTop: 16
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                LabStat {
                    objectName: "health.average"
                    value: page.screen.averageText
                    label: "average"
                    tint: Theme.secondary
                }
                LabStat {
                    objectName: "health.success"
                    value: page.screen.successText
                    label: "success rate"
                    tint: Theme.accent
                }
                LabStat {
                    objectName: "health.runs"
                    value: page.screen.runsText
                    label: "runs"
                    tint: Theme.accent
                }
            }
            RowLayout {
                Layout.fillWidth: true

                Pill {
                    objectName: "health.pill"
                    text: page.screen.pillText
                    tint: page.toneColor(page.screen.pillTone)
                }
                Item {
                    Layout.fillWidth: true
                }
                OText {
                    objectName: "health.lastRun"
                    visible: page.screen.lastRunText !== ""
                    text: page.screen.lastRunText
                    color: Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: TextStyles.caption
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: "Endpoints"
            footnote: "Each probe is a real request with the same timeout the app uses. A 401 from the chat API is expected when signed out."

            Repeater {
                model: page.screen.probes

                HealthProbeRow {
                    Layout.fillWidth: true
                    dotColor: page.toneColor(tone)
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: "Catalogue coverage"
            footnote: "Measured on the catalogue this device has loaded, so it matches what you can actually search right now."

            HealthFigureRow {
                objectName: "health.titles"
                title: "Titles indexed"
                detail: "loaded in memory"
                symbol: "books.vertical.fill"
                figure: page.screen.titlesText
            }
            LabDivider {}
            HealthFigureRow {
                objectName: "health.hungarian"
                title: "Hungarian subtitles"
                detail: page.screen.hungarianDetail
                symbol: "character.bubble.fill"
                figure: page.screen.hungarianPercent
            }
            LabDivider {}
            HealthFigureRow {
                objectName: "health.artwork"
                title: "Artwork"
                detail: page.screen.artworkDetail
                symbol: "photo.fill"
                figure: page.screen.artworkPercent
            }
            LabDivider {}
            HealthFigureRow {
                objectName: "health.synopsis"
                title: "Synopsis"
                detail: page.screen.synopsisDetail
                symbol: "doc.plaintext"
                figure: page.screen.synopsisPercent
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: "History"
            footnote: "One mark per check, oldest on the left. Green means every endpoint answered."

            Row {
                objectName: "health.strip"
                visible: page.screen.hasHistory
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                Layout.topMargin: 10
                spacing: 3
                clip: true
                Accessible.role: Accessible.StaticText
                Accessible.name: "History of " + page.screen.runsText + " checks"

                Repeater {
                    model: page.screen.marks

                    Rectangle {
                        required property bool passed

                        y: 34 - height
                        width: 6
                        height: passed ? 26 : 12
                        radius: 2
                        color: Theme.palette.readable(passed ? Theme.secondary : StandardColors.orange, 3)
                    }
                }
            }
            OText {
                objectName: "health.noChecks"
                visible: !page.screen.hasHistory
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 4
                text: "No checks yet."
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.caption
            }
            LabDivider {
                Layout.topMargin: 6
            }
            LabRow {
                title: "Check on open"
                detail: "Runs the probes when this screen appears"
                symbol: "bolt.fill"

                FormSwitch {
                    objectName: "health.autoCheck"
                    Accessible.name: "Check on open"
                    checked: page.screen.autoCheck
                    onToggled: page.screen.autoCheck = checked
                }
            }
            LabDivider {}
            TextButton {
                objectName: "health.clear"
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                text: "Clear history"
                symbol: "eraser"
                onClicked: page.screen.clearHistory()
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            TextButton {
                objectName: "health.run"
                Layout.fillWidth: true
                prominent: true
                radius: 14
                text: page.screen.runText
                symbol: page.screen.running ? "" : "antenna.radiowaves.left.and.right"
                working: page.screen.running
                enabled: !page.screen.running
                onClicked: page.screen.runAll()
            }
            TextButton {
                objectName: "health.copy"
                Layout.fillWidth: true
                centred: true
                text: page.screen.copyText
                symbol: page.screen.copySymbol
                onClicked: page.screen.copyReport()
            }
        }
    }
}
