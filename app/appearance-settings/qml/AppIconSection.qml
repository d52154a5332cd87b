pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvane.Controls
import Orvane.AppearanceSettings

// The app icon picker: the eight icons, the switch that lets the icon follow the theme, and the line on
// what the last switch did.
FormSection {
    id: section

    title: AppearanceScreen.appIconTitle
    footer: AppearanceScreen.iconCaption

    FormRow {
        GridLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            columns: 4
            columnSpacing: 10
            rowSpacing: 12

            Repeater {
                model: AppearanceScreen.icons

                delegate: AppIconTile {
                    id: iconTile

                    Layout.fillWidth: true
                    Layout.minimumWidth: 10
                    Layout.preferredWidth: 10
                    onClicked: AppearanceScreen.selectIcon(iconTile.rawValue)
                }
            }
        }
    }
    FormRow {
        FormSwitch {
            objectName: "appicon.followTheme"
            Layout.fillWidth: true
            text: AppearanceScreen.followThemeTitle
            checked: AppearanceScreen.followsTheme
            onToggled: AppearanceScreen.setFollowsTheme(checked)
        }
    }
}
