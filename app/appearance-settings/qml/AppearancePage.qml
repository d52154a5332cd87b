import Orvane.Navigation
import Orvane.AppearanceSettings

// The appearance settings as a page of a navigation stack, for the screens that lead to it.
NavigationPage {
    id: page

    title: "Appearance"
    AppearanceSettingsScreen {
        anchors.fill: parent
    }
}
