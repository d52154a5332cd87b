pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.Profile

// "Showcase · Favorites": up to six favourite titles as small covers in a row that snaps to them and tilts
// them as they scroll; a title opens its page.
FormSection {
    id: section

    required property ProfileScreen hub

    objectName: "profile.showcase"
    title: "Showcase \u00b7 Favorites"

    OText {
        objectName: "profile.showcase.empty"
        visible: section.hub.showcaseEmpty
        width: parent.width
        padding: 16
        text: "Add favorites and they will appear here."
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.caption
        wrapMode: Text.Wrap
    }
    ListView {
        id: row

        visible: !section.hub.showcaseEmpty
        width: parent.width
        height: visible ? 132 + 6 + 16 + 24 : 0
        orientation: ListView.Horizontal
        snapMode: ListView.SnapToItem
        boundsBehavior: Flickable.StopAtBounds
        leftMargin: 12
        rightMargin: 12
        topMargin: 12
        spacing: 12
        clip: true
        model: section.hub.showcase

        delegate: OrvaneCard3D {
            id: card

            required property anime anime
            required property int animeId
            required property string title
            required property string cover
            required property string cardLabel

            view: row
            strength: 12
            width: 88
            height: 132 + 6 + 16

            ButtonBase {
                id: tile

                objectName: "profile.showcase." + card.animeId
                anchors.fill: parent
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: card.cardLabel
                onClicked: Navigator.openTitle(card.anime, 1)

                contentItem: Column {
                    spacing: 6

                    AnimeArtwork {
                        width: 88
                        height: 132
                        radius: 12
                        source: card.cover
                    }
                    OText {
                        width: 88
                        text: card.title
                        color: Theme.text
                        font.pixelSize: 10
                        font.bold: true
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
                background: FocusRing {
                    visible: tile.visualFocus
                    innerRadius: 12
                }
            }
        }
    }
}
