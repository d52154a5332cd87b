pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.AppearanceSettings

// The viewer's own five colours: the switch that puts them in use, a colour row each (editable only while
// they are in use), their preview, the contrast warning and the reset.
FormSection {
    id: section

    title: AppearanceScreen.customTitle

    FormRow {
        FormSwitch {
            objectName: "appearance.custom.enabled"
            Layout.fillWidth: true
            text: AppearanceScreen.customSwitchTitle
            checked: AppearanceScreen.customEnabled
            onToggled: AppearanceScreen.setCustomEnabled(checked)
        }
    }
    FormRow {
        OText {
            Layout.fillWidth: true
            text: AppearanceScreen.customNote
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
        }
    }
    Repeater {
        model: AppearanceScreen.colorRows

        delegate: FormRow {
            id: colorRow

            required property string roleName
            required property string label
            required property color color

            title: colorRow.label
            enabled: AppearanceScreen.customEnabled

            ColorWell {
                objectName: "appearance.custom." + colorRow.roleName
                title: colorRow.label
                color: colorRow.color
                onPicked: color => AppearanceScreen.setCustomColor(colorRow.roleName, color)
            }
        }
    }
    FormRow {
        PalettePreview {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
        }
    }
    FormRow {
        visible: AppearanceScreen.contrastWarningShown

        RowLayout {
            objectName: "appearance.custom.contrastWarning"
            Layout.fillWidth: true
            spacing: 8
            Accessible.role: Accessible.AlertMessage
            Accessible.name: AppearanceScreen.contrastWarning

            Symbol {
                name: "exclamationmark.triangle"
                size: 16
                color: StandardColors.orange
            }
            OText {
                Layout.fillWidth: true
                text: AppearanceScreen.contrastWarning
                color: StandardColors.orange
                font.pixelSize: TextStyles.caption
                wrapMode: Text.Wrap
            }
        }
    }
    FormRow {
        ButtonBase {
            id: reset

            objectName: "appearance.custom.reset"
            Layout.fillWidth: true
            implicitHeight: 44
            text: AppearanceScreen.resetTitle
            Accessible.role: Accessible.Button
            Accessible.name: reset.text
            onClicked: AppearanceScreen.requestReset()

            contentItem: OText {
                text: reset.text
                color: StandardColors.red
                opacity: reset.pressed ? 0.6 : 1
                font.pixelSize: TextStyles.body
                verticalAlignment: Text.AlignVCenter
            }
            background: Item {
                FocusRing {
                    visible: reset.visualFocus
                    innerRadius: 8
                }
            }
        }
    }
}
