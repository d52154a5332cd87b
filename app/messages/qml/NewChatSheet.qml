import QtQuick
import Orvane.Navigation
import Orvane.Messages

// "New message" over the conversation list, with a navigation stack of its own: a picked user's chat
// opens inside the sheet, which stays until it is closed. Its pages are made afresh at each opening.
Sheet {
    id: chatSheet

    required property MessagesScreen screen

    model: chatSheet.screen.composer
    accessibleName: chatSheet.screen.newMessageText

    Loader {
        anchors.fill: parent
        active: chatSheet.screen.composer.presented
        sourceComponent: NavigationStack {
            rootPage: Component {
                // The stack makes its pages itself, where this version of Qt cannot make a bound component.
                NewChatPage {
                    screen: chatSheet.screen // qmllint disable unqualified
                }
            }
        }
    }
}
