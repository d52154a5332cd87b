pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.LabKit
import Orvane.LabScreens

// The Reading Comfort room: a live preview of the sample text set with the current settings, the controls
// of every setting with three presets and a reset, and a picker that opens any title's synopsis in the
// reader. Every control writes into the room's store at once and the preview follows.
NavigationPage {
    id: page

    readonly property ReadingScreen screen: LabScreens.reading(page, page.lifecycle)

    title: page.screen.title
    flickable: form

    Binding {
        page.screen.paletteBackground: Theme.background
        page.screen.paletteText: Theme.text
    }

    FormPage {
        id: form

        objectName: "reading.form"
        anchors.fill: parent
        columnTop: 12
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Pill {
                text: page.screen.texts.preview
                tint: Theme.accent
            }
            Item {
                Layout.fillWidth: true
            }
            OText {
                objectName: "reading.sampleTime"
                text: page.screen.sampleReadingTime
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.footnote
            }
        }
        ReadingPreview {
            Layout.fillWidth: true
            screen: page.screen
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.type
            footnote: page.screen.texts.typeNote

            OText {
                objectName: "reading.sizeText"
                Layout.topMargin: 10
                text: page.screen.sizeText
                color: Theme.text
                font.pixelSize: TextStyles.subheadline
                font.weight: Font.DemiBold
            }
            FormSlider {
                objectName: "reading.size"
                Layout.fillWidth: true
                title: page.screen.texts.size
                from: 13
                to: 26
                stepSize: 1
                snapMode: FormSlider.SnapAlways
                value: page.screen.size
                onMoved: page.screen.setSize(Math.round(value))
            }
            OText {
                objectName: "reading.spacingText"
                text: page.screen.spacingText
                color: Theme.text
                font.pixelSize: TextStyles.subheadline
                font.weight: Font.DemiBold
            }
            FormSlider {
                objectName: "reading.spacing"
                Layout.fillWidth: true
                Layout.bottomMargin: 6
                title: page.screen.texts.lineSpacing
                from: 0
                to: 16
                stepSize: 1
                snapMode: FormSlider.SnapAlways
                value: page.screen.spacing
                onMoved: page.screen.setSpacing(Math.round(value))
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.typeface
            footnote: page.screen.texts.typefaceNote

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 6
                spacing: 8

                Repeater {
                    model: page.screen.designLabels

                    ReadingChoice {
                        id: designChip

                        required property int index
                        required property string modelData

                        objectName: "reading.design." + index
                        Layout.fillWidth: true
                        text: designChip.modelData
                        selected: designChip.index === page.screen.designIndex
                        idleFill: Qt.alpha(Theme.text, 0.05)
                        onClicked: page.screen.chooseDesign(designChip.index)

                        OText {
                            objectName: "reading.design." + designChip.index + ".sample"
                            anchors.centerIn: parent
                            text: page.screen.texts.glyphSample
                            color: Theme.text
                            font.family: page.screen.designFamilies[designChip.index]
                            font.pixelSize: 20
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.bottomMargin: 10
                spacing: 8

                Repeater {
                    model: page.screen.presetNames

                    TextButton {
                        id: presetButton

                        required property int index
                        required property string modelData

                        objectName: "reading.preset." + presetButton.index
                        Layout.fillWidth: true
                        centred: true
                        radius: height / 2
                        text: presetButton.modelData
                        font.bold: true
                        onClicked: page.screen.applyPreset(presetButton.index)
                    }
                }
            }
            LabDivider {}
            LabRow {
                title: page.screen.texts.narrow
                detail: page.screen.texts.narrowDetail
                symbol: "text.alignleft"

                FormSwitch {
                    objectName: "reading.narrow"
                    Accessible.name: page.screen.texts.narrow
                    checked: page.screen.narrow
                    onToggled: page.screen.narrow = checked
                }
            }
            LabDivider {}
            LabRow {
                title: page.screen.texts.bold
                detail: page.screen.texts.boldDetail
                symbol: "bold"

                FormSwitch {
                    objectName: "reading.bold"
                    Accessible.name: page.screen.texts.bold
                    checked: page.screen.bold
                    onToggled: page.screen.bold = checked
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.canvas
            footnote: page.screen.texts.canvasNote

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 6
                spacing: 8

                Repeater {
                    model: page.screen.canvasLabels

                    ReadingChoice {
                        id: canvasChip

                        required property int index
                        required property string modelData

                        objectName: "reading.canvas." + index
                        Layout.fillWidth: true
                        implicitHeight: 74
                        text: modelData
                        selected: canvasChip.index === page.screen.canvasIndex
                        outlined: false
                        selectedFill: Qt.alpha(Theme.accent, 0.18)
                        idleFill: "transparent"
                        onClicked: page.screen.chooseCanvas(canvasChip.index)

                        ColumnLayout {
                            anchors.centerIn: parent
                            spacing: 4

                            Rectangle {
                                Layout.alignment: Qt.AlignHCenter
                                implicitWidth: 56
                                implicitHeight: 36
                                radius: 8
                                color: page.screen.canvasPages[canvasChip.index]
                                border.color: Qt.alpha(Theme.text, 0.12)
                                border.width: 1

                                OText {
                                    anchors.centerIn: parent
                                    text: page.screen.texts.glyphSample
                                    color: page.screen.canvasInks[canvasChip.index]
                                    font.bold: true
                                }
                            }
                            OText {
                                Layout.alignment: Qt.AlignHCenter
                                text: canvasChip.modelData
                                color: Qt.alpha(Theme.text, 0.55)
                                font.pixelSize: TextStyles.footnote
                            }
                        }
                    }
                }
            }
            LabDivider {}
            LabRow {
                title: page.screen.texts.dim
                detail: page.screen.texts.dimDetail
                symbol: "circle.lefthalf.filled"

                FormSwitch {
                    objectName: "reading.dim"
                    Accessible.name: page.screen.texts.dim
                    checked: page.screen.dim
                    onToggled: page.screen.dim = checked
                }
            }
            LabDivider {}
            TextButton {
                objectName: "reading.reset"
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                text: page.screen.texts.reset
                symbol: "arrow.counterclockwise"
                font.bold: true
                onClicked: page.screen.reset()
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.reading

            LabRow {
                title: page.screen.texts.blur
                detail: page.screen.texts.blurDetail
                symbol: "eye.slash.fill"

                FormSwitch {
                    objectName: "reading.blur"
                    Accessible.name: page.screen.texts.blur
                    checked: page.screen.blurSpoilers
                    onToggled: page.screen.blurSpoilers = checked
                }
            }
            LabDivider {}
            LabRow {
                objectName: "reading.speed"
                title: page.screen.texts.speed
                detail: page.screen.wpmText
                symbol: "speedometer"

                Stepper {
                    objectName: "reading.speedStepper"
                    title: page.screen.texts.speed
                    from: 120
                    to: 400
                    stepSize: 10
                    value: page.screen.wpm
                    onValueModified: page.screen.setWpm(value)
                }
            }
            LabDivider {}
            TextButton {
                objectName: "reading.pick"
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                text: page.screen.texts.pick
                symbol: "book.fill"
                font.bold: true
                onClicked: page.screen.openPicker()
            }
        }
    }
    ReadingPicker {
        screen: page.screen
    }
    Reader15Sheet {
        screen: page.screen
    }
}
