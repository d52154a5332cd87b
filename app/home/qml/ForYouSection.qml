pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Home

// Titles ranked on this device from the viewer's history and favourites, each with the reason it was
// picked, in a row that settles on a card.
ColumnLayout {
    id: section

    required property SuggestionListModel model

    signal opened(anime: anime)

    spacing: 13

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        SectionHeading {
            Layout.fillWidth: true
            title: "For you"
        }
        Pill {
            text: "On-device"
            tint: Theme.accent
        }
    }
    ListView {
        id: row

        Layout.fillWidth: true
        Layout.preferredHeight: 200 + 7 + 34 + 7 + 14
        orientation: ListView.Horizontal
        spacing: 12
        snapMode: ListView.SnapToItem
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        model: section.model
        Accessible.role: Accessible.List
        Accessible.name: "For you"

        delegate: OrvaneCard3D {
            id: card

            required property int animeId
            required property string title
            required property string cover
            required property string reason
            required property string cardLabel
            required property anime anime
            required property int index
            // Cards in the reuse pool, and those of rows gone from the model, are culled rather than hidden:
            // they stay out of the accessibility tree and the Tab chain this way.
            property bool pooled: false

            view: row
            visible: !card.pooled && card.index >= 0
            ListView.onPooled: card.pooled = true
            ListView.onReused: card.pooled = false
            strength: 14
            width: 136
            height: row.height

            ButtonBase {
                id: button

                objectName: "home.foryou." + card.animeId
                width: card.width
                height: card.height
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: card.cardLabel
                onClicked: section.opened(card.anime)
                onActiveFocusChanged: if (button.activeFocus) row.positionViewAtIndex(card.index, ListView.Contain)

                contentItem: Column {
                    spacing: 7

                    Item {
                        width: 136
                        height: 200

                        AnimeArtwork {
                            anchors.fill: parent
                            source: card.cover
                            radius: 16
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -3
                            radius: 19
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.accent
                            visible: button.visualFocus
                        }
                    }
                    OText {
                        width: 136
                        text: card.title
                        color: Theme.text
                        font.pixelSize: 12
                        font.bold: true
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    OText {
                        width: 136
                        text: card.reason
                        color: Theme.accent
                        font.pixelSize: 9
                        font.bold: true
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
