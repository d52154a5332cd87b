pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DecorationScreens
import Orvane.Profile

// The header card of the Profile tab: the avatar with its decorations, the name and status, the level
// with its progress, the balance, streak and finished episodes, the sign-in button while signed out, and
// below it the three statistic tiles unless the designer hides them.
ColumnLayout {
    id: header

    required property ProfileScreen hub

    objectName: "profile.header"
    spacing: 12

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 36
        radius: 20
        color: Theme.panel
        border.width: 1
        border.color: Qt.alpha(header.hub.accent, 0.25)

        ColumnLayout {
            id: column

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            anchors.topMargin: 20
            spacing: 12

            Rectangle {
                Layout.alignment: Qt.AlignHCenter // qmllint disable
                Layout.preferredWidth: 92
                Layout.preferredHeight: 92
                radius: width / 2
                color: Qt.alpha(header.hub.accent, 0.1)

                NativeAvatar {
                    anchors.fill: parent
                    raw: header.hub.avatar
                    decoration: header.hub.equipped
                    animated: header.visible
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                OText {
                    objectName: "profile.name"
                    Layout.fillWidth: true
                    text: header.hub.name
                    color: Theme.text
                    font.pixelSize: TextStyles.title
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: header.hub.name
                }
                OText {
                    Layout.fillWidth: true
                    visible: header.hub.status !== ""
                    text: header.hub.status
                    color: Qt.alpha(Theme.text, 0.6)
                    font.pixelSize: TextStyles.footnote
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            ColumnLayout {
                objectName: "profile.level"
                Layout.fillWidth: true
                Layout.maximumWidth: 320
                Layout.alignment: Qt.AlignHCenter // qmllint disable
                spacing: 6
                Accessible.role: Accessible.ProgressBar
                Accessible.name: header.hub.levelText

                OText {
                    Layout.alignment: Qt.AlignHCenter // qmllint disable
                    text: header.hub.levelText
                    color: header.hub.accent
                    font.pixelSize: TextStyles.subheadline
                    font.weight: Font.Black
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 8
                    radius: 4
                    color: Qt.alpha(Theme.text, 0.1)

                    Rectangle {
                        width: parent.width * header.hub.progress
                        height: parent.height
                        radius: 4
                        color: header.hub.accent
                    }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter // qmllint disable
                spacing: 18

                HeaderFigure {
                    objectName: "profile.balance"
                    symbol: "star.circle.fill"
                    value: header.hub.balanceText
                    label: "credits"
                    tint: header.hub.accent
                }
                HeaderFigure {
                    symbol: "flame"
                    value: header.hub.streakText
                    label: "day streak"
                    tint: StandardColors.orange
                }
                HeaderFigure {
                    symbol: "play.circle.fill"
                    value: header.hub.episodesText
                    label: "episodes"
                    tint: StandardColors.cyan
                }
            }
            PrimaryButton {
                objectName: "profile.signIn"
                Layout.alignment: Qt.AlignHCenter // qmllint disable
                visible: !header.hub.signedIn && header.hub.canSignIn
                text: "Sign in"
                symbol: "person.crop.circle"
                onClicked: header.hub.signIn()
            }
        }
    }
    GridLayout {
        objectName: "profile.statCards"
        Layout.fillWidth: true
        visible: header.hub.statsShown
        columns: 3
        columnSpacing: 10
        rowSpacing: 10

        StatCard {
            Layout.fillWidth: true
            Layout.preferredWidth: 10
            icon: "play.circle.fill"
            value: header.hub.episodesText
            label: "episodes"
            tint: header.hub.accent
        }
        StatCard {
            Layout.fillWidth: true
            Layout.preferredWidth: 10
            icon: "clock.fill"
            value: header.hub.hoursText
            label: "watch time"
            tint: StandardColors.cyan
        }
        StatCard {
            Layout.fillWidth: true
            Layout.preferredWidth: 10
            icon: "checkmark.seal.fill"
            value: header.hub.seriesText
            label: "series finished"
            tint: StandardColors.mint
        }
    }
}
