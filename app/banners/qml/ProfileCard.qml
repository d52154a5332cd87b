pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.DecorationViews
import Orvane.Banners

// A preview of a public profile: the banner with the decorated avatar hanging over its lower edge, then
// the name (with the friend count when known), the status line and the about text, on a rounded panel
// outlined in the accent. The banner keeps its own square corners.
Rectangle {
    id: card

    required property string name
    // The avatar text for `NativeAvatar`: a "data:image/" photo, an address, or "".
    required property string avatar
    // The banner text for `ProfileBanner`.
    required property string banner
    // Shown only when not empty; so is `bio`.
    required property string status
    required property string bio
    // The equipped decorations text; "" or "none" for none.
    required property string decoration
    required property color accent
    // The number of friends for the pill; negative when not known, which leaves the pill out.
    property int friends: -1

    implicitHeight: content.implicitHeight
    radius: 20
    color: Theme.panel
    Accessible.role: Accessible.Grouping
    Accessible.name: card.name

    Column {
        id: content

        width: card.width

        ProfileBanner {
            width: content.width
            height: 108
            raw: card.banner
        }
        Column {
            x: 16
            width: content.width - 32
            topPadding: 42
            bottomPadding: 14
            spacing: 6

            Row {
                width: parent.width
                spacing: 8

                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - (pill.visible ? pill.width + 8 : 0))
                    text: card.name
                    font.pixelSize: 20
                    font.bold: true
                    color: Theme.text
                }
                Pill {
                    id: pill

                    objectName: "profileCard.friends"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.friends >= 0
                    text: Banners.friendsText(card.friends)
                    tint: card.accent
                }
            }
            Row {
                objectName: "profileCard.status"
                width: parent.width
                spacing: 6
                visible: card.status !== ""

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7
                    height: 7
                    radius: 3.5
                    color: card.accent
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 13
                    text: card.status
                    font.pixelSize: TextStyles.caption
                    color: Qt.alpha(Theme.text, 0.82)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                }
            }
            OText {
                objectName: "profileCard.bio"
                width: parent.width
                visible: card.bio !== ""
                text: card.bio
                font.pixelSize: TextStyles.caption
                // The secondary text style, as the app's other notes: the palette's secondary role is a tint.
                color: Qt.alpha(Theme.text, 0.6)
                wrapMode: Text.Wrap
                maximumLineCount: 3
            }
        }
    }
    // The outline lies over the banner, whose square corners are not cut to the card's.
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: "transparent"
        border.width: 1
        border.color: Qt.alpha(card.accent, 0.35)
    }
    NativeAvatar {
        x: 14
        y: 108 - height + 34
        width: 74
        height: 74
        raw: card.avatar
        decoration: card.decoration
        animated: true
    }
}
