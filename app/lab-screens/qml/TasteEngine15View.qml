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
            title: "Filters"
            footnote: "Filters remove titles before scoring. Weights only change the order, so a strict filter can still return a long list."

            LabRow {
                objectName: "taste.cap"
                title: "Episode cap"
                detail: page.screen.episodeCapText
                symbol: "number"

                Stepper {
                    objectName: "taste.capStepper"
                    title: "Episode cap"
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
                title: "Minimum score"
                detail: page.screen.minScoreText
                symbol: "star.fill"

                Stepper {
                    objectName: "taste.scoreStepper"
                    title: "Minimum score"
                    from: 0
                    to: 18
                    value: page.screen.minScoreSteps
                    textFromValue: (value, locale) => page.screen.minScoreStepText(value)
                    onValueModified: page.screen.setMinScoreSteps(value)
                }
            }
            LabDivider {}
            LabRow {
                objectName: "taste.onlyHuRow"
                title: "Hungarian subtitles"
                detail: "Only titles with HU subs"
                symbol: "character.book.closed"

                FormSwitch {
                    objectName: "taste.onlyHu"
                    Accessible.name: "Hungarian subtitles"
                    checked: page.screen.onlyHungarian
                    onToggled: page.screen.onlyHungarian = checked
                }
            }
            LabRow {
                title: "Finished only"
                detail: "Nothing that is still airing"
                symbol: "checkmark.circle"

                FormSwitch {
                    objectName: "taste.finished"
                    Accessible.name: "Finished only"
                    checked: page.screen.onlyFinished
                    onToggled: page.screen.onlyFinished = checked
                }
            }
            LabRow {
                title: "Skip what I watched"
                detail: "Uses your watch log"
                symbol: "eye.slash"

                FormSwitch {
                    objectName: "taste.exclude"
                    Accessible.name: "Skip what I watched"
                    checked: page.screen.excludeWatched
                    onToggled: page.screen.excludeWatched = checked
                }
            }
            LabDivider {}
            LabRow {
                objectName: "taste.diversity"
                title: "Diversity"
                detail: page.screen.diversityText
                symbol: "dial.medium"

                FormSlider {
                    objectName: "taste.diversitySlider"
                    title: "Diversity"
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
            title: "Genre weights"
            footnote: "+3 always, -3 never. A weight of zero leaves the genre neutral, which is not the same as disliking it."

            OText {
                objectName: "taste.weightsLoading"
                visible: !page.screen.hasGenres
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                text: "The catalogue is still loading. Weights appear once it has titles."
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
                text: "Reset every weight"
                font.bold: true
                onClicked: page.screen.resetWeights()
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: "Presets"
            footnote: "Three slots. Saving overwrites the slot without asking \u2014 the live filters above stay as they are."

            Repeater {
                model: page.screen.presets

                LabRow {
                    id: slotRow

                    required property int slot
                    required property string label
                    required property bool canLoad

                    title: slotRow.label

                    TextButton {
                        objectName: "taste.load." + slotRow.slot
                        text: "Load"
                        font.bold: true
                        enabled: slotRow.canLoad
                        Accessible.name: "Load " + slotRow.label
                        onClicked: page.screen.loadPreset(slotRow.slot)
                    }
                    TextButton {
                        objectName: "taste.save." + slotRow.slot
                        text: "Save"
                        font.bold: true
                        Accessible.name: "Save " + slotRow.label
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
                    title: "Your picks"
                }
                MenuPicker {
                    objectName: "taste.sort"
                    title: "Sort"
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
                Accessible.name: "Top pick: " + page.screen.topTitle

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
                            text: "TOP PICK"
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
