pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.LabKit
import Orvane.LabScreens

// The Taste Engine room: the mood chips, the filters, the genre weights, the preset slots and the ranked
// picks. Every control writes into the room's store at once and the picks follow.
NavigationPage {
    id: page

    readonly property TasteScreen screen: LabScreens.taste(page, page.lifecycle)

    title: page.screen.title
    flickable: form
    FormPage {
        id: form

        objectName: "taste.form"
        anchors.fill: parent
        columnTop: 12
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            LabChips {
                objectName: "taste.mood"
                Layout.fillWidth: true
                labels: page.screen.moodLabels // qmllint disable type
                selectedIndex: page.screen.moodIndex
                onChosen: index => page.screen.chooseMood(index)
            }
            OText {
                objectName: "taste.moodDescription"
                Layout.fillWidth: true
                text: page.screen.moodDescription
                color: Qt.alpha(Theme.text, 0.42)
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.filters
            footnote: page.screen.texts.filtersNote

            LabRow {
                objectName: "taste.cap"
                title: page.screen.texts.episodeCap
                detail: page.screen.episodeCapText
                symbol: "number"

                Stepper {
                    objectName: "taste.capStepper"
                    title: page.screen.texts.episodeCap
                    from: 0
                    to: 200
                    stepSize: 12
                    value: page.screen.maxEpisodes
                    onValueModified: page.screen.setMaxEpisodes(value)
                }
            }
            LabDivider {}
            LabRow {
                objectName: "taste.minScore"
                title: page.screen.texts.minimumScore
                detail: page.screen.minScoreText
                symbol: "star.fill"

                Stepper {
                    objectName: "taste.scoreStepper"
                    title: page.screen.texts.minimumScore
                    from: 0
                    to: 18
                    value: page.screen.minScoreSteps
                    stepWorth: page.screen.minScoreStep
                    textFromValue: (value, locale) => page.screen.minScoreStepText(value)
                    onValueModified: page.screen.setMinScoreSteps(value)
                }
            }
            LabDivider {}
            LabRow {
                objectName: "taste.onlyHuRow"
                title: page.screen.texts.hungarian
                detail: page.screen.texts.hungarianDetail
                symbol: "character.book.closed"

                FormSwitch {
                    objectName: "taste.onlyHu"
                    Accessible.name: page.screen.texts.hungarian
                    checked: page.screen.onlyHungarian
                    onToggled: page.screen.onlyHungarian = checked
                }
            }
            LabRow {
                title: page.screen.texts.finished
                detail: page.screen.texts.finishedDetail
                symbol: "checkmark.circle"

                FormSwitch {
                    objectName: "taste.finished"
                    Accessible.name: page.screen.texts.finished
                    checked: page.screen.onlyFinished
                    onToggled: page.screen.onlyFinished = checked
                }
            }
            LabRow {
                title: page.screen.texts.skipWatched
                detail: page.screen.texts.skipWatchedDetail
                symbol: "eye.slash"

                FormSwitch {
                    objectName: "taste.exclude"
                    Accessible.name: page.screen.texts.skipWatched
                    checked: page.screen.excludeWatched
                    onToggled: page.screen.excludeWatched = checked
                }
            }
            LabDivider {}
            LabRow {
                objectName: "taste.diversity"
                title: page.screen.texts.diversity
                detail: page.screen.diversityText
                symbol: "dial.medium"

                FormSlider {
                    objectName: "taste.diversitySlider"
                    title: page.screen.texts.diversity
                    implicitWidth: 120
                    from: 0
                    to: 1
                    value: page.screen.diversity
                    onMoved: page.screen.diversity = value
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.weights
            footnote: page.screen.texts.weightsNote

            OText {
                objectName: "taste.weightsLoading"
                visible: !page.screen.hasGenres
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                text: page.screen.texts.weightsLoading
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.footnote
                wrapMode: Text.Wrap
            }
            Repeater {
                model: page.screen.weights

                TasteWeightRow {
                    Layout.fillWidth: true
                    onAdjusted: (genre, delta) => page.screen.adjustWeight(genre, delta)
                }
            }
            TextButton {
                objectName: "taste.resetWeights"
                visible: page.screen.hasGenres
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                text: page.screen.texts.resetAll
                font.bold: true
                onClicked: page.screen.resetWeights()
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.presets
            footnote: page.screen.texts.presetsNote

            Repeater {
                model: page.screen.presets

                LabRow {
                    id: slotRow

                    required property int slot
                    required property string label
                    required property bool canLoad
                    required property string loadName
                    required property string saveName

                    title: slotRow.label

                    TextButton {
                        objectName: "taste.load." + slotRow.slot
                        text: page.screen.texts.load
                        font.bold: true
                        enabled: slotRow.canLoad
                        Accessible.name: slotRow.loadName
                        onClicked: page.screen.loadPreset(slotRow.slot)
                    }
                    TextButton {
                        objectName: "taste.save." + slotRow.slot
                        text: page.screen.texts.save
                        font.bold: true
                        Accessible.name: slotRow.saveName
                        onClicked: page.screen.savePreset(slotRow.slot)
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            RowLayout {
                Layout.fillWidth: true

                SectionHeading {
                    Layout.fillWidth: true
                    title: page.screen.texts.picks
                }
                MenuPicker {
                    objectName: "taste.sort"
                    title: page.screen.texts.sort
                    model: page.screen.sortLabels
                    currentIndex: page.screen.sortIndex
                    onActivated: index => page.screen.chooseSort(index)
                }
            }
            OText {
                objectName: "taste.count"
                Layout.fillWidth: true
                text: page.screen.countText
                color: Qt.alpha(Theme.text, 0.42)
                font.pixelSize: TextStyles.caption
            }
            Rectangle {
                objectName: "taste.topPick"
                visible: page.screen.hasTopPick
                Layout.fillWidth: true
                implicitHeight: topRow.implicitHeight + 20
                radius: 16
                color: Theme.panel
                Accessible.role: Accessible.StaticText
                Accessible.name: page.screen.topPickName

                RowLayout {
                    id: topRow

                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 12

                    AnimeArtwork {
                        Layout.preferredWidth: 108
                        Layout.preferredHeight: 74
                        source: page.screen.topImage
                        radius: 10
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 3

                        OText {
                            text: page.screen.texts.topPick
                            color: Theme.accent
                            font.pixelSize: 10
                            font.weight: Font.Black
                            font.letterSpacing: 1.2
                        }
                        OText {
                            objectName: "taste.topTitle"
                            Layout.fillWidth: true
                            text: page.screen.topTitle
                            color: Theme.text
                            font.pixelSize: TextStyles.subheadline
                            font.weight: Font.Black
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        OText {
                            Layout.fillWidth: true
                            text: page.screen.topReason
                            color: Qt.alpha(Theme.text, 0.5)
                            font.pixelSize: 11
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            Repeater {
                model: page.screen.picks

                TastePickRow {
                    Layout.fillWidth: true
                    hungarianPill: page.screen.texts.hungarianPill
                }
            }
            TextButton {
                objectName: "taste.showAll"
                visible: page.screen.showAllOffered
                Layout.fillWidth: true
                text: page.screen.showAllText
                font.bold: true
                centred: true
                onClicked: page.screen.toggleShowAll()
            }
        }
    }
}
