import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.LibraryScreens

// The AniList account: how to connect and the connect button while no account is linked; the account,
// its sign-in state, the renewal and the profile link once one is.
FormSection {
    id: section

    required property AniListScreen screen

    title: section.screen.text("account")

    FormRow {
        visible: !section.screen.linked

        OText {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            text: section.screen.text("explanation")
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.footnote
            wrapMode: Text.Wrap
        }
    }
    FormRow {
        visible: !section.screen.linked

        TextButton {
            objectName: "anilist.connect"
            Layout.fillWidth: true
            implicitHeight: 48
            enabled: !section.screen.linking
            working: section.screen.linking
            font.weight: Font.Bold
            font.pixelSize: TextStyles.subheadline
            text: section.screen.connectLabel
            onClicked: section.screen.link()
        }
    }
    FormRow {
        visible: section.screen.linked

        RowLayout {
            objectName: "anilist.account"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 12
            Accessible.role: Accessible.StaticText
            Accessible.name: section.screen.accountName + ", " + section.screen.statusText

            AniListAvatar {
                avatarSource: section.screen.avatarSource
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3

                OText {
                    objectName: "anilist.name"
                    Layout.fillWidth: true
                    text: section.screen.accountName
                    color: Theme.text
                    font.pixelSize: TextStyles.headline
                    font.weight: Font.DemiBold
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 5

                    Rectangle {
                        implicitWidth: 8
                        implicitHeight: 8
                        radius: 4
                        color: section.screen.hasToken ? StandardColors.green : StandardColors.orange
                    }
                    OText {
                        objectName: "anilist.status"
                        Layout.fillWidth: true
                        text: section.screen.statusText
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: TextStyles.caption
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
    FormRow {
        visible: section.screen.showsRenew

        TextButton {
            objectName: "anilist.renew"
            Layout.fillWidth: true
            enabled: !section.screen.linking
            working: section.screen.linking
            text: section.screen.text("renew")
            onClicked: section.screen.link()
        }
    }
    FormRow {
        visible: section.screen.signInWaiting

        OText {
            Layout.fillWidth: true
            text: section.screen.text("waiting")
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.footnote
            wrapMode: Text.Wrap
        }
        TextButton {
            objectName: "anilist.cancel"
            text: section.screen.text("cancel")
            onClicked: section.screen.cancelSignIn()
        }
    }
    FormRow {
        visible: section.screen.showsProfile

        TextButton {
            objectName: "anilist.profile"
            Layout.fillWidth: true
            symbolTrails: true
            text: section.screen.text("profile")
            symbol: "arrow.up.right.square"
            font.pixelSize: TextStyles.footnote
            onClicked: section.screen.openProfile()
        }
    }
}
