import QtQuick
import QtQuick.Window
import Orvane.Navigation
import Orvane.Player
import Orvane.AlertScreens
import Orvane.Shell

// One screen of the app alone in a window, by the name the navigator knows it by ("--screen=Settings"),
// for screenshots and flows. The layers a screen raises come over it as they do in the app's window.
Window {
    id: window

    required property string screen

    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: WindowLook.color
    title: "Orvane"

    // Under the opened player the screen is left out of each frame, yet stays shown, as the app's roots are.
    NavigationStack {
        anchors.fill: parent
        opacity: PlayerPresenter.covering ? 0 : 1
        focus: true
        rootPage: Navigator.screenPage(window.screen)
    }
    Loader {
        source: PlayerPresenter.presenting ? "qrc:/Orvane/Player/qml/PlayerCover.qml" : ""
    }
    Loader {
        source: AlertScreens.consent.wasPresented ? "ConsentDialog.qml" : ""
    }
}
