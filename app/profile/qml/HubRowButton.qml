pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DecorationViews
import Orvane.Profile

// One row of the hub: its symbol and label, then the collection count, the avatar or a count badge, and
// a chevron. Sign out is a red, centred button row.
ButtonBase {
    id: button

    required property string rowId
    required property string label
    required property string symbol
    // HubRow's kind (3 a link, 4 signing out, 5 What's New) and trailing mark (1 the collection count, 2 the avatar, 3 the
    // badge, 4 the unread messages, 5 the friend requests).
    required property int kind
    required property int trailing
    required property string badge
    required property ProfileScreen hub
    readonly property bool signOut: button.kind === 4
    readonly property bool link: button.kind === 3
    // A row that acts in place rather than leading to a screen has no chevron.
    readonly property bool acts: button.signOut || button.link || button.kind === 5
    readonly property CountBadge countBadge: button.trailing === 4 ? button.hub.unreadBadge
                                            : button.trailing === 5 ? button.hub.requestBadge : null

    objectName: button.rowId
    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(48, content.implicitHeight + 16)
    focusPolicy: Qt.StrongFocus
    text: button.label
    Accessible.role: button.link ? Accessible.Link : Accessible.Button
    Accessible.name: button.label
    Accessible.description: button.countBadge ? button.countBadge.spokenText : ""
    onClicked: button.hub.activate(button.rowId)

    background: Rectangle {
        color: button.down ? Qt.alpha(Theme.text, 0.06) : "transparent"
        radius: 16

        Rectangle {
            x: 16
            width: button.width - 16
            height: 1
            color: Qt.alpha(Theme.text, 0.08)
            visible: !button.Positioner.isFirstItem
        }
        FocusRing {
            visible: button.visualFocus
            innerRadius: 14
        }
    }
    RowLayout {
        id: content

        anchors.fill: parent
        spacing: 12

        // A title-only row has no symbol to look up.
        Repeater {
            model: button.symbol !== "" ? 1 : 0

            Symbol {
                Layout.leftMargin: 16
                Layout.preferredWidth: 24
                name: button.symbol
                size: 20
                color: Theme.accent
            }
        }
        OText {
            Layout.fillWidth: true
            Layout.leftMargin: button.symbol === "" ? 16 : 0
            text: button.label
            color: button.signOut ? StandardColors.red : button.link ? Theme.accent : Theme.text
            font.pixelSize: TextStyles.body
            font.weight: button.signOut ? Font.DemiBold : Font.Normal
            horizontalAlignment: button.signOut ? Text.AlignHCenter : Text.AlignLeft
            elide: Text.ElideRight
        }
        OText {
            objectName: "profile.collectionCount"
            visible: button.trailing === 1
            text: button.hub.collectionText
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: 11
            font.bold: true
            font.family: "monospace"
        }
        Rectangle {
            objectName: button.rowId + ".badge"
            visible: button.trailing === 3
            implicitWidth: badgeText.implicitWidth + 14
            implicitHeight: badgeText.implicitHeight + 6
            radius: height / 2
            color: Qt.alpha(Theme.accent, 0.22)
            Accessible.role: Accessible.StaticText
            Accessible.name: button.badge

            OText {
                id: badgeText

                anchors.centerIn: parent
                text: button.badge
                color: Theme.accent
                font.pixelSize: 11
                font.weight: Font.Black
            }
        }
        Repeater {
            model: button.trailing === 2 ? 1 : 0

            NativeAvatar {
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                raw: button.hub.avatar
                decoration: button.hub.equipped
                animated: button.visible
            }
        }
        Repeater {
            model: button.countBadge ? 1 : 0

            CountBadgeView {
                objectName: button.rowId + ".badge"
                badge: button.countBadge
            }
        }
        Symbol {
            visible: !button.acts
            Layout.rightMargin: 16
            name: "chevron.right"
            size: 14
            font.weight: Font.Bold
            color: Qt.alpha(Theme.text, 0.35)
        }
        Item {
            visible: button.acts
            Layout.rightMargin: 16
        }
    }
}
