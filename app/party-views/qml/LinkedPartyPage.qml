import QtQuick
import Orvane.Navigation
import Orvane.PartyViews

// The watch-party screen a chat's party card pushes onto the chat's stack: its title and "Done" in the
// page's bar, the lobby with the card's code below. "Done", like going back, returns to the chat.
NavigationPage {
    id: page

    readonly property LinkedPartyScreen screen: page.lifecycle as LinkedPartyScreen

    trailingItems: [
        BarButton {
            objectName: "party.done"
            text: page.screen.view.done
            onClicked: page.navigation.back()
        }
    ]

    WatchPartyView {
        anchors.fill: parent
        screen: page.screen.view
        barShown: false
        corners: 0
    }
}
