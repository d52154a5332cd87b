pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.AlertShelves

// A strip of the newest Hungarian releases as cover cards, each opening its title: on the home screen with
// "See all" leading to the releases screen, on the For You screen with the count of the whole feed.
ColumnLayout {
    id: shelf

    required property HomeAlertShelves shelves
    property string heading: shelf.shelves.releasesTitle
    // The feed's count in place of "See all".
    property bool showsCount: false
    // The cards' identifiers: the prefix and their index.
    property string cardName: "home.release."

    spacing: 12

    RowLayout {
        Layout.fillWidth: true

        SectionHeading {
            Layout.fillWidth: true
            title: shelf.heading
        }
        Pill {
            objectName: shelf.cardName + "count"
            visible: shelf.showsCount
            text: String(shelf.shelves.releaseCount)
            tint: StandardColors.green
        }
        ButtonBase {
            id: seeAll

            visible: !shelf.showsCount
            objectName: "home.releases.seeAll"
            implicitHeight: 44
            implicitWidth: seeAllMetrics.advanceWidth + 16
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: shelf.shelves.seeAllText
            onClicked: shelf.shelves.openReleases()

            TextMetrics {
                id: seeAllMetrics

                text: shelf.shelves.seeAllText
                font.family: "Inter"
                font.pixelSize: TextStyles.caption
                font.bold: true
            }
            contentItem: OText {
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: shelf.shelves.seeAllText
                color: Theme.accent
                font.pixelSize: TextStyles.caption
                font.bold: true
            }
            background: FocusRing {
                visible: seeAll.visualFocus
                innerRadius: 8
            }
        }
    }
    ListView {
        id: row

        Layout.fillWidth: true
        Layout.preferredHeight: 164 + 7 + 30 + 7 + 14
        orientation: ListView.Horizontal
        spacing: 12
        snapMode: ListView.SnapToItem
        boundsBehavior: Flickable.StopAtBounds
        clip: false
        model: shelf.shelves.releases
        Accessible.role: Accessible.List
        Accessible.name: shelf.heading

        delegate: OrvaneCard3D {
            id: holder

            required property int index
            required property string title
            required property string cover
            required property string pill
            required property string line
            required property string accessibleName

            view: row
            strength: 13
            width: 116
            height: row.height

            ReleaseCard {
                id: card

                objectName: shelf.cardName + holder.index
                width: holder.width
                title: holder.title
                cover: holder.cover
                episodeText: holder.pill
                timeText: holder.line
                spokenName: holder.accessibleName
                onClicked: shelf.shelves.openRelease(holder.index)
                // A card reached by the keyboard scrolls into view.
                onActiveFocusChanged: if (card.activeFocus) row.positionViewAtIndex(holder.index, ListView.Contain)
            }
        }
    }
}
