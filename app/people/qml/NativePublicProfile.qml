pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Banners
import Orvane.ProfileLook
import Orvane.People

// One user's public profile: the card with the friend count, the friendship button and "Message" for
// someone else's profile, the watchlist shelf and the recent activity. "Loading profile…" shows until the
// first profile arrives; a failure shows its block with Retry, under the profile when one is shown.
NavigationPage {
    id: page

    readonly property PublicProfileScreen screen: PeopleScreens.profile(page, page.lifecycle)
    readonly property color accent: Accent.colorFromHex(page.screen.accent)

    title: page.screen.heading
    flickable: form

    FormPage {
        id: form

        objectName: "profile.form"
        anchors.fill: parent
        maximumWidth: 760
        columnTop: 16
        endSpace: 32
        spacing: 18

        ProfileCard {
            objectName: "profile.card"
            Layout.fillWidth: true
            visible: page.screen.hasUser
            name: page.screen.username
            avatar: page.screen.avatar
            banner: page.screen.banner
            status: page.screen.status
            bio: page.screen.bio
            decoration: page.screen.decoration
            accent: page.accent
            friends: page.screen.friendCount
        }
        RowLayout {
            objectName: "profile.actions"
            Layout.fillWidth: true
            visible: page.screen.hasUser && page.screen.actionRowShown
            spacing: 10

            KitButton {
                objectName: "profile.friendButton"
                Layout.fillWidth: true
                Layout.minimumHeight: 44
                text: page.screen.friendButtonTitle
                enabled: page.screen.friendButtonEnabled
                opacity: enabled ? 1 : 0.45
                onClicked: page.screen.friendAct()
            }
            TextButton {
                objectName: "profile.message"
                Layout.fillWidth: true
                Layout.minimumHeight: 44
                prominent: true
                symbol: "bubble.left.fill"
                text: page.screen.messageText
                onClicked: page.screen.message()
            }
        }
        AnimeShelf {
            objectName: "profile.watchlist"
            Layout.fillWidth: true
            visible: page.screen.hasUser && page.screen.hasWatchlist
            title: page.screen.watchlistHeading
            model: page.screen.watchlist
            onOpened: anime => Navigator.openTitle(anime, 1)
        }
        ColumnLayout {
            objectName: "profile.activity"
            Layout.fillWidth: true
            visible: page.screen.hasUser && page.screen.activity.length > 0
            spacing: 10

            SectionHeading {
                Layout.fillWidth: true
                title: page.screen.activityHeading
            }
            FormList {
                Layout.fillWidth: true
                pageFlickable: form
                spacing: 10
                model: page.screen.activity

                delegate: Rectangle {
                    id: line

                    required property string modelData
                    required property int index

                    objectName: "profile.activity." + line.index
                    width: ListView.view.width
                    implicitHeight: lineText.implicitHeight + 24
                    radius: 12
                    color: Theme.panel
                    Accessible.role: Accessible.StaticText
                    Accessible.name: line.modelData

                    OText {
                        id: lineText

                        anchors.fill: parent
                        anchors.margins: 12
                        text: line.modelData
                        color: Theme.text
                        font.pixelSize: TextStyles.caption
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        ColumnLayout {
            objectName: "profile.loading"
            Layout.fillWidth: true
            Layout.topMargin: 40
            visible: page.screen.loading
            spacing: 10
            Accessible.role: Accessible.Indicator
            Accessible.name: page.screen.loadingText

            Symbol {
                id: spinner

                Layout.alignment: Qt.AlignHCenter
                name: "arrow.clockwise"
                size: 24
                color: Theme.accent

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
                Layout.fillWidth: true
                text: page.screen.loadingText
                horizontalAlignment: Text.AlignHCenter
                color: Qt.alpha(Theme.text, 0.6)
                font.pixelSize: TextStyles.subheadline
            }
        }
        NativeError {
            objectName: "profile.error"
            Layout.fillWidth: true
            visible: page.screen.error !== ""
            text: page.screen.error
            onRetry: page.screen.retry()
        }
    }
}
