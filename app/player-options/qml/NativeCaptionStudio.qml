pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.Controls
import Orvane.PlayerOptions

// The caption style studio: colour, weight, size, line width, background, plate and position of the
// player's captions, with a live sample. Every control writes its setting at once.
Rectangle {
    id: screen

    color: Theme.background

    FormPage {
        id: page

        objectName: "caption8.page"
        anchors.fill: parent

        StudioSample {
            Layout.fillWidth: true
        }
        FormSection {
            Layout.fillWidth: true
            title: PlayerTexts.colour
            footer: PlayerTexts.colourNote

            FormRow {
                GridLayout {
                    id: swatches

                    Layout.fillWidth: true
                    Layout.topMargin: 2
                    Layout.bottomMargin: 2
                    columns: Math.max(1, Math.floor((swatches.width + 10) / 74))
                    columnSpacing: 10
                    rowSpacing: 10

                    Repeater {
                        model: PlayerSettings.colorLabels

                        delegate: ButtonBase {
                            id: swatch

                            required property string modelData
                            required property int index
                            readonly property bool selected: swatch.index === PlayerSettings.colorIndex

                            objectName: "caption8.color." + PlayerSettings.colorValues[swatch.index]
                            Layout.fillWidth: true
                            Layout.minimumWidth: 64
                            implicitHeight: 56
                            focusPolicy: Qt.StrongFocus
                            accessibleRole: Accessible.RadioButton
                            Accessible.name: swatch.modelData
                            Accessible.checkable: true
                            Accessible.checked: swatch.selected
                            onClicked: PlayerSettings.chooseColor(swatch.index)

                            background: Item {
                                FocusRing {
                                    visible: swatch.visualFocus
                                    innerRadius: 10
                                }
                            }
                            contentItem: Column {
                                spacing: 5

                                Rectangle {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 30
                                    height: 30
                                    radius: 15
                                    color: PlayerSettings.swatchColor(swatch.index)
                                    border.width: swatch.selected ? 2 : 1
                                    border.color: Qt.alpha(Theme.text, swatch.selected ? 0.9 : 0.15)
                                }
                                OText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: swatch.modelData
                                    color: Theme.text
                                    font.pixelSize: TextStyles.caption
                                    font.weight: Font.DemiBold
                                }
                            }
                        }
                    }
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: PlayerTexts.text

            FormRow {
                FormSwitch {
                    objectName: "caption8.bold"
                    Layout.fillWidth: true
                    text: PlayerTexts.boldCaptions
                    checked: PlayerSettings.captionBold
                    onToggled: PlayerSettings.captionBold = checked
                }
            }
            FormRow {
                title: PlayerTexts.size
                detail: PlayerSettings.sizeText
                stacked: true

                FormSlider {
                    objectName: "caption8.size"
                    Layout.fillWidth: true
                    title: PlayerTexts.size
                    from: 14
                    to: 40
                    stepSize: 1
                    value: PlayerSettings.effectiveSize
                    onMoved: PlayerSettings.setSubtitleSize(value)
                }
            }
            FormRow {
                title: PlayerTexts.lineWidth
                stacked: true

                SegmentedPicker {
                    objectName: "caption8.width"
                    Layout.fillWidth: true
                    title: PlayerTexts.lineWidth
                    labels: PlayerSettings.widthLabels // qmllint disable type
                    currentIndex: PlayerSettings.widthIndex
                    onActivated: index => PlayerSettings.chooseWidth(index)
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: PlayerTexts.plate

            FormRow {
                title: PlayerTexts.background
                stacked: true

                SegmentedPicker {
                    objectName: "caption8.background"
                    Layout.fillWidth: true
                    title: PlayerTexts.background
                    labels: PlayerSettings.backgroundLabels // qmllint disable type
                    currentIndex: PlayerSettings.backgroundIndex
                    onActivated: index => PlayerSettings.chooseBackground(index)
                }
            }
            FormRow {
                objectName: "caption8.plate"
                visible: PlayerSettings.boxBackground
                title: PlayerTexts.plateOpacity
                detail: PlayerSettings.plateText
                stacked: true

                FormSlider {
                    objectName: "caption8.plateSlider"
                    Layout.fillWidth: true
                    title: PlayerTexts.plateOpacity
                    from: 0.3
                    to: 1
                    stepSize: 0.05
                    value: PlayerSettings.captionPlate
                    onMoved: PlayerSettings.captionPlate = value
                }
            }
            FormRow {
                title: PlayerTexts.position
                stacked: true

                SegmentedPicker {
                    objectName: "caption8.position"
                    Layout.fillWidth: true
                    title: PlayerTexts.position
                    labels: PlayerSettings.positionLabels // qmllint disable type
                    currentIndex: PlayerSettings.positionIndex
                    onActivated: index => PlayerSettings.choosePosition(index)
                }
            }
        }
        FormSection {
            Layout.fillWidth: true

            FormRow {
                Basic.Button {
                    id: reset

                    objectName: "caption8.reset"
                    Layout.fillWidth: true
                    implicitHeight: 44
                    text: PlayerTexts.resetCaptions
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: reset.text
                    onClicked: PlayerSettings.resetCaptions()

                    background: Rectangle {
                        radius: 10
                        color: reset.pressed ? Qt.alpha(Theme.text, 0.06) : "transparent"

                        FocusRing {
                            visible: reset.visualFocus
                            innerRadius: parent.radius
                        }
                    }
                    contentItem: OText {
                        text: reset.text
                        color: Theme.accent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: TextStyles.body
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
    FocusScroller {
        flickable: page
    }
}
