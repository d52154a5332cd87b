import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.ProfileEdit

// A window with one profile form alone, opened by a launch switch until the profile hub leads there.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    NavigationStack {
        anchors.fill: parent
        focus: true
        rootPage: ProfileScreens.launchScreen === "studio" ? studio : edit
    }
    Component {
        id: edit

        NativeEditProfile {}
    }
    Component {
        id: studio

        NativeProfileStudio {}
    }
}
