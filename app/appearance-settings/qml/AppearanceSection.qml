pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvane.Controls
import Orvane.AppearanceSettings

// The theme grid, the display mode and the two motion switches, with the note on motion below.
FormSection {
    id: section

    title: AppearanceScreen.appearanceTitle
    footer: AppearanceScreen.motionNote

    FormRow {
        GridLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            columns: 4
            columnSpacing: 8
            rowSpacing: 8

            Repeater {
                model: AppearanceScreen.themes

                delegate: ThemeCell {
                    id: themeCell

                    Layout.fillWidth: true
                    Layout.minimumWidth: 10
                    Layout.preferredWidth: 10
                    onClicked: AppearanceScreen.selectTheme(themeCell.rawValue)
                }
            }
        }
    }
    FormRow {
        title: AppearanceScreen.displayModeTitle
        stacked: true

        SegmentedPicker {
            objectName: "appearance.mode"
            Layout.fillWidth: true
            title: AppearanceScreen.displayModeTitle
            labels: AppearanceScreen.modeLabels // qmllint disable type
            currentIndex: AppearanceScreen.modeIndex
            onActivated: index => AppearanceScreen.selectMode(index)
        }
    }
    FormRow {
        FormSwitch {
            objectName: "appearance.reduceMotion"
            Layout.fillWidth: true
            text: AppearanceScreen.reduceMotionTitle
            checked: AppearanceScreen.reduceMotion
            onToggled: AppearanceScreen.setReduceMotion(checked)
        }
    }
    FormRow {
        FormSwitch {
            objectName: "appearance.cardTilt"
            Layout.fillWidth: true
            text: AppearanceScreen.cardTiltTitle
            checked: AppearanceScreen.cardTilt
            onToggled: AppearanceScreen.setCardTilt(checked)
        }
    }
}
