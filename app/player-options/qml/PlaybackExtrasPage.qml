import Orvane.Navigation
import Orvane.PlayerOptions

// The default speed and double-tap jump screen as a page of a navigation stack.
NavigationPage {
    id: page

    title: PlayerTexts.extrasTitle
    PlaybackExtrasScreen {
        anchors.fill: parent
    }
}
