pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.StatsCards
import Orvane.Account
import Orvane.Profile

// The Profile tab: the header with the statistics, the credits and profile rows, the weekly recap, the
// badges and the favourites, the two device switches, the rows that lead to the library, community,
// catalogue and app screens, and the version line. The decoration picker comes up as a sheet over it, and
// the level-up card over everything once a new level is waiting.
NavigationPage {
    id: page

    readonly property ProfileScreen hub: ProfileHub.hub(page, page.lifecycle)
    readonly property ProgressCards progress: StatsCards.progress(page)

    title: "Profile"
    flickable: scroller

    FormPage {
        id: scroller

        objectName: "profile.list"
        anchors.fill: parent
        clip: true
        columnTop: 12
        endSpace: 40
        spacing: 22

        HubHeader {
            Layout.fillWidth: true
            hub: page.hub
        }
        HubRowSection {
            Layout.fillWidth: true
            title: "Credits & profile"
            entries: page.hub.credits
            hub: page.hub
        }
        WeeklyRecapCard {
            Layout.fillWidth: true
            cards: page.progress
        }
        BadgeChips {
            Layout.fillWidth: true
            hub: page.hub
        }
        FavouritesShowcase {
            Layout.fillWidth: true
            visible: page.hub.showcaseShown
            hub: page.hub
        }
        DeviceSwitches {
            Layout.fillWidth: true
            hub: page.hub
        }
        HubRowSection {
            Layout.fillWidth: true
            title: "Your library"
            entries: page.hub.library
            hub: page.hub
        }
        HubRowSection {
            Layout.fillWidth: true
            title: "Community"
            entries: page.hub.community
            hub: page.hub
        }
        HubRowSection {
            Layout.fillWidth: true
            title: "Explore"
            entries: page.hub.explore
            hub: page.hub
        }
        HubRowSection {
            Layout.fillWidth: true
            title: "OrvaneAnime"
            entries: page.hub.app
            hub: page.hub
        }
        OText {
            objectName: "profile.version"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: page.hub.footerText
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: page.hub.footerText
        }
    }
    DecorationSheet {
        hub: page.hub
    }
    AuthenticationSheet {
        model: page.hub.signInSheet
    }
    LevelUpOverlay {
        anchors.fill: parent
        visible: page.progress.pendingLevel > 0
        model: StatsCards.levelUp(page, page.progress)
    }
}
