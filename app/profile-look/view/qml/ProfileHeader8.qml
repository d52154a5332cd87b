pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.ProfileLookViews

// The identity block at the top of the viewer's own profile, laid out as the designer's look says:
// banner with its backdrop pattern, the avatar with its outline, rings and decorations, the level pill,
// name, tagline, status, favourite genres, link chips, counters, pinned badges and, for nobody signed in,
// the sign-in button. The look and the equipped decorations come from the shared models; everything
// about the viewer comes from the caller.
Item {
    id: header

    required property string name
    // The avatar and banner texts as the account holds them; "" for none.
    required property string avatar
    required property string banner
    required property string status
    required property color accent
    required property int level
    // Through the current level, 0 ... 1.
    required property real progress
    required property real balance
    required property real streak
    required property real episodes
    // The ids of the badges the viewer has earned.
    required property list<string> badges
    required property bool signedIn

    // The sign-in button was pressed.
    signal signIn

    implicitWidth: 390
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: header.name

    ProfileHeaderModel {
        id: look

        level: header.level
        balance: header.balance
        streak: header.streak
        episodes: header.episodes
        badges: header.badges // qmllint disable type
    }
    ColumnLayout {
        id: column

        width: header.width
        spacing: look.compact ? 12 : 10

        HeaderBanner {
            Layout.fillWidth: true
            visible: !look.compact
            look: look
            name: header.name
            avatar: header.avatar
            banner: header.banner
            accent: header.accent
            progress: header.progress
        }
        OText {
            objectName: "header.name"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: !look.compact && !look.nameOverBanner
            text: header.name
            color: Theme.text
            font.pixelSize: TextStyles.title
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        OText {
            objectName: "header.tagline"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: !look.compact && !look.nameOverBanner && look.tagline !== ""
            text: look.tagline
            color: Qt.alpha(Theme.text, 0.6)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
        }
        StatusLine {
            Layout.alignment: Qt.AlignHCenter
            visible: !look.compact && header.status !== ""
            maxWidth: header.width - 32
            status: header.status
            accent: header.accent
            dot: 7
            textSize: TextStyles.caption
        }
        CompactIdentity {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: look.compact
            look: look
            name: header.name
            avatar: header.avatar
            status: header.status
            accent: header.accent
            progress: header.progress
        }
        HeaderChips {
            Layout.alignment: Qt.AlignHCenter
            visible: look.genresAndLinks
            look: look
            accent: header.accent
            available: header.width - 32
        }
        HeaderCounters {
            Layout.alignment: Qt.AlignHCenter
            visible: look.countersShown
            look: look
        }
        Row {
            objectName: "header.badges"
            Layout.alignment: Qt.AlignHCenter
            visible: look.pinnedBadges.length > 0
            spacing: 8

            Repeater {
                model: look.pinnedBadges

                Rectangle {
                    id: badge

                    required property profileBadge modelData

                    objectName: "header.badge." + badge.modelData.id
                    width: 26
                    height: 26
                    radius: 13
                    color: Qt.alpha(header.accent, 0.14)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: badge.modelData.name

                    Symbol {
                        anchors.centerIn: parent
                        name: badge.modelData.icon
                        size: 12
                        font.bold: true
                        color: header.accent
                    }
                }
            }
        }
        SignInButton {
            objectName: "header.signIn"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: !header.signedIn
            onClicked: header.signIn()
        }
    }
}
