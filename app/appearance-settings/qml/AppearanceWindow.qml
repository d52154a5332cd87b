import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.AppearanceSettings

// A window with the appearance settings alone, opened by a launch switch until a screen of the app leads
// there.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    AppearanceSettingsScreen {
        anchors.fill: parent
    }
}
