import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.Controls
import Orvane.PlayerOptions

// The playback extras: the speed every episode runs at and the jump length of the double-tap seek and the
// back and forward buttons. Both pickers write their setting at once.
Rectangle {
    id: screen

    color: Theme.background

    FormPage {
        id: page

        objectName: "playback8.page"
        anchors.fill: parent

        FormSection {
            Layout.fillWidth: true
            title: PlayerTexts.extrasSpeedHeader
            footer: PlayerTexts.extrasSpeedNote

            FormRow {
                title: PlayerTexts.extrasSpeedLabel
                stacked: true

                SegmentedPicker {
                    objectName: "playback8.rate"
                    Layout.fillWidth: true
                    title: PlayerTexts.extrasSpeedLabel
                    labels: PlayerSettings.rateLabels // qmllint disable type
                    currentIndex: PlayerSettings.rateIndex
                    onActivated: index => PlayerSettings.chooseRate(index)
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            title: PlayerTexts.extrasStepHeader
            footer: PlayerTexts.extrasStepNote

            FormRow {
                title: PlayerTexts.extrasStepLabel
                stacked: true

                SegmentedPicker {
                    objectName: "playback8.seekStep"
                    Layout.fillWidth: true
                    title: PlayerTexts.extrasStepLabel
                    labels: PlayerSettings.seekStepLabels // qmllint disable type
                    currentIndex: PlayerSettings.seekStepIndex
                    onActivated: index => PlayerSettings.chooseSeekStep(index)
                }
            }
        }
        FormSection {
            Layout.fillWidth: true

            FormRow {
                Basic.Button {
                    id: reset

                    objectName: "playback8.reset"
                    Layout.fillWidth: true
                    implicitHeight: 44
                    text: PlayerTexts.extrasReset
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: reset.text
                    onClicked: PlayerSettings.resetExtras()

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
