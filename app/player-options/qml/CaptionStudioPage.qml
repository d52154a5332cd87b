import Orvane.Navigation
import Orvane.PlayerOptions

// The caption style studio as a page of a navigation stack, for the screens that lead to it.
NavigationPage {
    id: page

    title: PlayerTexts.studioTitle
    NativeCaptionStudio {
        anchors.fill: parent
    }
}
