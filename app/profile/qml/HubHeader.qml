pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.StatsCards
import Orvane.ProfileLookViews
import Orvane.Profile

// The header of the Profile tab: the designer's profile header over the viewer's account and ledger, on
// the panel, and below it the three statistic tiles unless the designer hides them.
ColumnLayout {
    id: header

    required property ProfileScreen hub

    objectName: "profile.header"
    spacing: 12

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight + 8
        radius: 20
        color: Theme.panel
        clip: true

        ProfileHeader8 {
            id: card

            x: 0
            y: 0
            width: parent.width
            name: header.hub.name
            avatar: header.hub.avatar
            banner: header.hub.banner
            status: header.hub.status
            accent: header.hub.accent
            level: header.hub.level
            progress: header.hub.progress
            balance: header.hub.balance
            streak: header.hub.streak
            episodes: header.hub.episodes
            badges: header.hub.badgeIds // qmllint disable type
            signedIn: header.hub.signedIn
            onSignIn: header.hub.signIn()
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
