pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.Messages

// "Messages": the viewer's conversations, newest first as the service sends them, each opening its chat;
// pulled or F5 loads them again. Signed out it says so, with a spinner while the sign-in is still being
// settled. "New message" in the bar opens the sheet for starting a conversation.
NavigationPage {
    id: page

    readonly property MessagesScreen screen: MessagesScreens.list(page, page.lifecycle)

    objectName: "messages"
    // Opened alone in a window the page has a lifecycle of its own, which knows no title.
    title: page.screen.heading
    flickable: list
    Keys.onPressed: event => event.accepted = page.screen.refresher.handleKey(event.key)
    trailingItems: [
        BarButton {
            id: compose

            objectName: "messages.compose"
            visible: page.screen.signedIn
            symbol: "square.and.pencil"
            text: page.screen.newMessageText
            showsText: false
            onClicked: page.screen.compose()
        }
    ]

    ErrorNotice {
        id: error

        objectName: "messages.error"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        visible: page.screen.signedIn && page.screen.error !== ""
        height: error.visible ? error.implicitHeight : 0
        text: page.screen.error
    }
    RefreshableList {
        id: list

        objectName: "messages.list"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: error.visible ? error.bottom : parent.top
        anchors.bottom: parent.bottom
        visible: page.screen.signedIn
        refresher: page.screen.refresher
        model: page.screen.rows
        delegate: ConversationRow {
            width: list.width
            screen: page.screen
        }
    }
    NativeEmpty {
        objectName: "messages.empty"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: list.top
        anchors.topMargin: 24
        visible: page.screen.signedIn && page.screen.empty
        title: page.screen.emptyTitle
        detail: page.screen.emptyDetail
        icon: "bubble.left.and.bubble.right"
    }
    Symbol {
        id: spinner

        objectName: "messages.waiting"
        anchors.centerIn: parent
        visible: page.screen.waiting
        name: "arrow.clockwise"
        size: 24
        color: Theme.accent
        Accessible.role: Accessible.Indicator
        Accessible.name: page.screen.waitingText

        RotationAnimator {
            target: spinner
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.visible && page.lifecycle.isShown && !Motion.reduceMotion
        }
    }
    NativeEmpty {
        objectName: "messages.signedOut"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 40
        visible: !page.screen.signedIn && !page.screen.waiting
        title: page.screen.signedOutTitle
        detail: page.screen.signedOutDetail
        icon: "bubble.left.and.bubble.right"
    }
    NewChatSheet {
        screen: page.screen
    }
    // A closed sheet gives the keyboard back to the button that opened it.
    Connections {
        target: page.screen.composer

        function onPresentedChanged() {
            if (!page.screen.composer.presented)
                compose.forceActiveFocus(Qt.PopupFocusReason);
        }
    }
}
