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
                    label: page.screen.texts.average
                    tint: Theme.secondary
                }
                LabStat {
                    objectName: "health.success"
                    value: page.screen.successText
                    label: page.screen.texts.successRate
                    tint: Theme.accent
                }
                LabStat {
                    objectName: "health.runs"
                    value: page.screen.runsText
                    label: page.screen.texts.runs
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
            title: page.screen.texts.endpoints
            footnote: page.screen.texts.endpointsNote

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
            title: page.screen.texts.coverage
            footnote: page.screen.texts.coverageNote

            HealthFigureRow {
                objectName: "health.titles"
                title: page.screen.texts.titlesIndexed
                detail: page.screen.texts.titlesIndexedDetail
                symbol: "books.vertical.fill"
                figure: page.screen.titlesText
            }
            LabDivider {}
            HealthFigureRow {
                objectName: "health.hungarian"
                title: page.screen.texts.hungarian
                detail: page.screen.hungarianDetail
                symbol: "character.bubble.fill"
                figure: page.screen.hungarianPercent
            }
            LabDivider {}
            HealthFigureRow {
                objectName: "health.artwork"
                title: page.screen.texts.artwork
                detail: page.screen.artworkDetail
                symbol: "photo.fill"
                figure: page.screen.artworkPercent
            }
            LabDivider {}
            HealthFigureRow {
                objectName: "health.synopsis"
                title: page.screen.texts.synopsis
                detail: page.screen.synopsisDetail
                symbol: "text.alignleft"
                figure: page.screen.synopsisPercent
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.history
            footnote: page.screen.texts.historyNote

            Row {
                objectName: "health.strip"
                visible: page.screen.hasHistory
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                Layout.topMargin: 10
                spacing: 3
                clip: true
                Accessible.role: Accessible.StaticText
                Accessible.name: page.screen.historyName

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
                text: page.screen.texts.noChecks
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.caption
            }
            LabDivider {
                Layout.topMargin: 6
            }
            LabRow {
                title: page.screen.texts.checkOnOpen
                detail: page.screen.texts.checkOnOpenDetail
                symbol: "bolt.fill"

                FormSwitch {
                    objectName: "health.autoCheck"
                    Accessible.name: page.screen.texts.checkOnOpen
                    checked: page.screen.autoCheck
                    onToggled: page.screen.autoCheck = checked
                }
            }
            LabDivider {}
            TextButton {
                objectName: "health.clear"
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                text: page.screen.texts.clearHistory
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
