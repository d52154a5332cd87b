pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.AlertShelves

// The home screen's strip of the newest Hungarian and English subtitle drops, at most sixteen, each card
// opening its title.
ColumnLayout {
    id: shelf

    required property HomeAlertShelves shelves

    spacing: 13

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        SectionHeading {
            Layout.fillWidth: true
            title: shelf.shelves.dropsTitle
        }
        Pill {
            text: shelf.shelves.dropsTrailing
            tint: Theme.accent
        }
    }
    ListView {
        id: row

        Layout.fillWidth: true
        Layout.preferredHeight: 186 + 7 + 32 + 7 + 15
        orientation: ListView.Horizontal
        spacing: 12
        snapMode: ListView.SnapToItem
        boundsBehavior: Flickable.StopAtBounds
        clip: false
        model: shelf.shelves.drops
        Accessible.role: Accessible.List
        Accessible.name: shelf.shelves.dropsTitle

        delegate: OrvaneCard3D {
            id: holder

            required property int index
            required property string key
            required property string title
            required property string cover
            required property string pill
            required property string line
            required property string detail
            required property string accessibleName

            view: row
            strength: 14
            width: 132
            height: row.height

            DropCard {
                id: card

                objectName: "subtitle.card." + holder.key
                width: holder.width
                title: holder.title
                cover: holder.cover
                episodeText: holder.pill
                languageText: holder.detail
                languageTint: shelf.shelves.languageColor(holder.detail)
                timeText: holder.line
                spokenName: holder.accessibleName
                onClicked: shelf.shelves.openDrop(holder.index)
                onActiveFocusChanged: if (card.activeFocus) row.positionViewAtIndex(holder.index, ListView.Contain)
            }
        }
    }
}
