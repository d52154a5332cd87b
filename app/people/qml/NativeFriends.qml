import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Controls
import Orvane.People

// Friends and user search on one list: the search field with its results, the friend requests with Accept
// and Ignore, and the friends, each opening the chat; a friend row's swipe, right click or Menu key offers
// Remove. Pulled down or on F5 the lists reload. Signed out, only the notice shows.
NavigationPage {
    id: page

    readonly property FriendsScreen screen: PeopleScreens.friends(page, page.lifecycle)
    // The rows keep to a readable width on a wide window.
    readonly property real side: Math.max(0, (page.width - 720) / 2)

    title: page.screen.heading
    flickable: list

    NativeEmpty {
        objectName: "friends.signedOut"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 24
        visible: !page.screen.signedIn
        title: page.screen.signedOutTitle
        detail: page.screen.signedOutDetail
        icon: "person.2"
    }
    RefreshableList {
        id: list

        objectName: "friends.list"
        anchors.fill: parent
        visible: page.screen.signedIn
        refresher: page.screen.refresher
        model: page.screen.rows
        bottomMargin: 24

        // A view's header and footer cannot be bound components in this version of Qt: they reach the
        // page's ids as they are.
        header: ColumnLayout {
            x: page.side // qmllint disable unqualified
            width: list.width - 2 * page.side // qmllint disable unqualified
            spacing: 8

            SectionTitle {
                Layout.topMargin: 16
                text: page.screen.findHeading // qmllint disable unqualified
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 8

                FormTextField {
                    objectName: "friends.search"
                    Layout.fillWidth: true
                    placeholderText: page.screen.usernamePrompt // qmllint disable unqualified
                    text: page.screen.search // qmllint disable unqualified
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    onTextEdited: page.screen.search = text // qmllint disable unqualified
                }
                TextButton {
                    objectName: "friends.searchButton"
                    Layout.minimumHeight: 44
                    prominent: true
                    text: page.screen.searchText // qmllint disable unqualified
                    enabled: page.screen.canSearch // qmllint disable unqualified
                    onClicked: page.screen.runSearch() // qmllint disable unqualified
                }
            }
        }
        footer: ColumnLayout {
            x: page.side // qmllint disable unqualified
            width: list.width - 2 * page.side // qmllint disable unqualified

            ErrorNotice {
                objectName: "friends.error"
                Layout.fillWidth: true
                Layout.margins: 16
                visible: page.screen.error !== "" // qmllint disable unqualified
                text: page.screen.error // qmllint disable unqualified
            }
        }
        delegate: FriendsListRow {
            x: page.side // qmllint disable unqualified
            width: list.width - 2 * page.side // qmllint disable unqualified
            screen: page.screen // qmllint disable unqualified
        }
    }
    ActionMenu {
        model: page.screen.friendMenu
    }
}
