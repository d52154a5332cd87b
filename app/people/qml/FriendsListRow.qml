pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.DecorationViews
import Orvane.People

// One row of the friends list, drawn by its kind: a section's heading, the line of an empty friends list,
// a found user with "Add", a requester with "Accept" and "Ignore" (each a link to their profile), or a
// friend that opens the chat and offers Remove on its swipe and menu.
Item {
    id: row

    required property FriendsScreen screen
    required property string kind
    required property string rowKey
    required property string userId
    required property string name
    required property string avatar
    required property string text
    readonly property bool isPerson: row.kind === "found" || row.kind === "request"

    implicitHeight: row.kind === "heading" ? heading.implicitHeight : row.kind === "note" ? note.implicitHeight : row.kind === "friend" ? friend.implicitHeight : 58

    SectionTitle {
        id: heading

        objectName: "friends.heading." + row.rowKey
        width: row.width
        visible: row.kind === "heading"
        topPadding: 18
        text: row.text
    }
    OText {
        id: note

        objectName: "friends.note"
        width: row.width
        visible: row.kind === "note"
        leftPadding: 16
        rightPadding: 16
        topPadding: 8
        bottomPadding: 8
        text: row.text
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.subheadline
        wrapMode: Text.Wrap
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        visible: row.isPerson
        spacing: 10

        PersonLink {
            objectName: "friends." + row.rowKey
            Layout.fillWidth: true
            name: row.name
            avatar: row.isPerson ? row.avatar : ""
            onClicked: row.screen.openProfile(row.userId)
        }
        KitButton {
            objectName: "friends.add." + row.userId
            visible: row.kind === "found"
            Layout.minimumHeight: 36
            text: row.screen.addText
            onClicked: row.screen.sendRequest(row.userId)
        }
        TextButton {
            objectName: "friends.accept." + row.userId
            visible: row.kind === "request"
            prominent: true
            text: row.screen.acceptText
            onClicked: row.screen.accept(row.userId)
        }
        TextButton {
            objectName: "friends.ignore." + row.userId
            visible: row.kind === "request"
            destructive: true
            text: row.screen.ignoreText
            onClicked: row.screen.remove(row.userId)
        }
    }
    SwipeRow {
        id: friend

        objectName: "friends." + row.rowKey
        width: row.width
        visible: row.kind === "friend"
        text: row.name
        detail: row.screen.chatHint
        subject: row.name
        menu: row.screen.friendMenu
        trailingSymbol: "bubble.left.fill"
        onActivated: row.screen.openChat(row.name)
        leading: NativeAvatar {
            anchors.fill: parent
            raw: row.kind === "friend" ? row.avatar : ""
            decoration: "none"
            animated: true
        }
    }
}
