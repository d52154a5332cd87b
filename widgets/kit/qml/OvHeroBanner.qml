import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit

// The big card of a widget's first item: its cover under dark and tinted washes, the episode number large
// and faint in the corner, and the chips, caption, title and, when asked, "WATCH" at the bottom. Read by
// assistive tools as one element; a link when the card has one. With a radius, every layer of the card is
// rounded to it and the large number is cut at the card's edge.
OvTapTarget {
    id: hero

    required property ovCard card
    property bool showsAction: hero.card.showsAction
    property real radius: 0

    link: hero.card.link
    label: OvKit.cardLabel(hero.card)
    clip: hero.radius > 0

    OvArtwork {
        anchors.fill: parent
        picture: hero.card.picture
        rgb: hero.card.rgb
        cornerRadius: hero.radius
        symbol: "play.rectangle"
    }
    Rectangle {
        anchors.fill: parent
        radius: hero.radius
        Accessible.ignored: true
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(0, 0, 0, 0.1)
            }
            GradientStop {
                position: 0.333
                color: "transparent"
            }
            GradientStop {
                position: 0.667
                color: Qt.rgba(0, 0, 0, 0.35)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(0, 0, 0, 0.94)
            }
        }
    }
    OvDiagonal {
        readonly property color tint: OvKit.tint(hero.card.rgb, OvKit.violet)

        anchors.fill: parent
        radius: hero.radius
        fromX: 1
        fromY: 1
        toX: 0.5
        toY: 0.5
        start: Qt.alpha(tint, 0.45)
        middle: Qt.alpha(tint, 0.225)
        end: "transparent"
    }
    OvText {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: -10
        anchors.rightMargin: 6
        text: hero.card.episode
        color: Qt.rgba(1, 1, 1, 0.13)
        font.pointSize: OvKit.points(78)
        font.weight: Font.Black
        elide: Text.ElideNone
        Accessible.ignored: true
    }
    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        spacing: 5

        RowLayout {
            Layout.fillWidth: true
            spacing: 5

            OvEpisodeChip {
                episode: hero.card.episode
                rgb: hero.card.rgb
                Accessible.ignored: true
            }
            OvInfoChip {
                visible: hero.card.badge !== ""
                text: hero.card.badge
                tone: OvKit.mint
                Accessible.ignored: true
            }
            Item {
                Layout.fillWidth: true
            }
            Rectangle {
                implicitWidth: caption.implicitWidth + 12
                implicitHeight: caption.implicitHeight + 5
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.32)

                OvText {
                    id: caption

                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: hero.card.caption
                    color: Qt.rgba(1, 1, 1, 0.72)
                    font.pointSize: OvKit.points(8.5)
                    font.weight: Font.ExtraBold
                    Accessible.ignored: true
                }
            }
        }
        OvText {
            Layout.fillWidth: true
            text: hero.card.title
            font.pointSize: OvKit.points(14)
            font.weight: Font.ExtraBold
            wrapMode: Text.Wrap
            maximumLineCount: 2
            // A shadow one pixel down keeps the title readable on a light cover, without a layer of its own.
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.6)
            Accessible.ignored: true
        }
        Rectangle {
            visible: hero.showsAction
            implicitWidth: action.implicitWidth + 16
            implicitHeight: action.implicitHeight + 8
            radius: height / 2
            color: "white"

            RowLayout {
                id: action

                anchors.centerIn: parent
                spacing: 4

                OvSymbol {
                    name: "play.fill"
                    size: 7
                    color: "black"
                }
                OvText {
                    text: OvKit.watch
                    color: "black"
                    font.pointSize: OvKit.points(8.5)
                    font.weight: Font.Black
                    font.letterSpacing: 0.6
                    Accessible.ignored: true
                }
            }
        }
    }
}
