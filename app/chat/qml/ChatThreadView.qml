pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.Controls
import Orvane.Call
import Orvane.Chat

// One conversation: the search field, the messages under their day headers, and the composer at the
// bottom, which the list scrolls on under. The list follows its end whenever the number of messages
// changes, and while the viewer has not scrolled away from it; a search or a changed delivery state
// leaves a list scrolled away where it is.
NavigationPage {
    id: page

    readonly property ChatScreen screen: ChatScreens.thread(page, page.lifecycle)

    title: page.screen.username
    flickable: list
    trailingItems: [
        BarButton {
            objectName: "chat.call"
            symbol: "phone.fill"
            text: page.screen.voiceCallText
            showsText: false
            onClicked: page.screen.openCall()
        }
    ]

    NativeSearchField {
        id: search

        objectName: "chat.search"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        implicitHeight: 44
        text: page.screen.search
        prompt: page.screen.searchPrompt
        onEdited: text => page.screen.search = text
    }
    ListView {
        id: list

        objectName: "chat.list"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: search.bottom
        anchors.topMargin: 4
        anchors.bottom: composer.top
        clip: true
        spacing: 10
        topMargin: 16
        bottomMargin: 16
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        keyNavigationEnabled: true
        model: page.screen.rows
        // Whether the view keeps to its newest line: from the first rows on, until the viewer scrolls
        // away from the end, and again once they scroll back to it.
        property bool following: true
        // Rows of varying height make the view's extent an estimate until they are made: a jump to the end
        // is taken with the rows in place, and an eased move only over rows that are already made (a new
        // message under the last line), ending on the end as it stands once the move is done.
        readonly property int messageCount: page.screen.messageCount
        onMessageCountChanged: {
            const wasFollowing = list.following;
            list.following = true;
            const from = list.contentY;
            list.positionViewAtEnd();
            if (Motion.reduceMotion || !wasFollowing || from === list.contentY || list.contentY - from > list.height)
                return;
            toEnd.to = list.contentY;
            list.contentY = from;
            toEnd.restart();
        }
        // A row that settles its height after it is made moves the end; a view that follows it stays on it.
        onContentHeightChanged: {
            if (list.following && !list.moving && !toEnd.running)
                list.positionViewAtEnd();
        }
        onMovementStarted: list.following = false
        // The arrow keys move through the rows as the wheel does.
        onCurrentIndexChanged: {
            if (list.activeFocus)
                list.following = false;
        }
        onMovementEnded: list.following = list.atYEnd

        NumberAnimation {
            id: toEnd

            target: list
            property: "contentY"
            duration: 200
            easing.type: Easing.OutQuad
            onFinished: list.positionViewAtEnd()
        }
        Component.onCompleted: list.positionViewAtEnd()

        delegate: ChatMessageRow {
            width: list.width
            screen: page.screen
        }
    }
    Symbol {
        id: spinner

        objectName: "chat.loading"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: search.bottom
        anchors.topMargin: 40
        visible: page.screen.loading && page.screen.messageCount === 0
        name: "arrow.clockwise"
        size: 24
        color: Theme.accent
        Accessible.role: Accessible.Indicator
        Accessible.name: page.screen.loadingText

        RotationAnimator {
            target: spinner
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.visible && page.lifecycle.isShown && !Motion.reduceMotion
        }
    }
    OText {
        objectName: "chat.start"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: search.bottom
        anchors.margins: 14
        anchors.topMargin: 40
        visible: page.screen.startOfConversation
        text: page.screen.startText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: TextStyles.subheadline
        color: Qt.alpha(Theme.text, 0.55)
    }
    ChatComposer {
        id: composer

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        screen: page.screen
    }
    ActionMenu {
        model: page.screen.menu
    }
    ActionMenu {
        model: page.screen.sharing.menu
    }
    Sheet {
        model: page.screen.sharing.pickerSheet
        accessibleName: page.screen.sharing.picker.title
        fill: Theme.background

        EpisodeSharePicker {
            anchors.fill: parent
            picker: page.screen.sharing.picker
            onClose: page.screen.sharing.pickerSheet.dismiss()
        }
    }
    Sheet {
        model: page.screen.sharing.inviteSheet
        accessibleName: page.screen.sharing.invite.title
        fill: Theme.background

        PartyInviteSheet {
            anchors.fill: parent
            invite: page.screen.sharing.invite
            onClose: page.screen.sharing.inviteSheet.dismiss()
        }
    }
    CallRoomSheet {
        model: page.screen.callSheet
        room: page.screen.callRoom
    }
}
