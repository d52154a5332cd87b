pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Home

// The For You screen: the viewer's taste as this device ranks it, and up to twenty picks with the reason
// for each. Pull down or F5 reloads the catalogue.
NavigationPage {
    id: page

    readonly property RadarScreen screen: Home.radar(page, page.lifecycle)

    title: page.screen.title
    flickable: list

    ColumnLayout {
        id: taste

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 9

        Item {
            Layout.preferredHeight: 7
        }
        RowLayout {
            spacing: 8

            Symbol {
                name: "sparkles"
                size: 22
                color: Theme.accent
            }
            OText {
                objectName: "radar.title"
                text: page.screen.heading
                color: Theme.text
                font.pixelSize: 26
                font.weight: Font.Black
            }
        }
        OText {
            objectName: "radar.subtitle"
            Layout.fillWidth: true
            text: page.screen.tasteText
            color: Qt.alpha(Theme.text, 0.6)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
        }
        Row {
            spacing: 6

            Pill {
                objectName: "radar.watched"
                text: page.screen.watchedText
                tint: Theme.surfaceMark
            }
            Pill {
                objectName: "radar.saved"
                text: page.screen.savedText
                tint: StandardColors.green
            }
            Pill {
                objectName: "radar.genre"
                visible: page.screen.strongestGenre !== ""
                text: page.screen.strongestGenre
                tint: StandardColors.yellow
            }
        }
        Item {
            Layout.preferredHeight: 13
        }
        SectionHeading {
            Layout.fillWidth: true
            visible: !page.screen.empty
            title: page.screen.picksHeading
        }
        NativeEmpty {
            objectName: "radar.empty"
            Layout.fillWidth: true
            visible: page.screen.empty
            title: page.screen.emptyTitle
            detail: page.screen.emptyDetail
            icon: "sparkles"
        }
        Item {
            Layout.preferredHeight: 3
        }
    }

    RefreshableList {
        id: list

        objectName: "radar.list"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: taste.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        refresher: page.screen.refresher
        model: page.screen.suggestions
        spacing: 10
        bottomMargin: 40
        focus: true
        Accessible.role: Accessible.List
        Accessible.name: page.screen.picksHeading

        delegate: SuggestionCard {
            width: list.width
            onOpened: anime => Navigator.openTitle(anime, 1)
        }
    }
}
