import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit
import Orvane.Widgets.Trending

// The first title filling the widget, under a darkening gradient, with its rank badge, title and score.
Item {
    id: small

    required property trendingFaces faces

    OvEmptyState {
        anchors.fill: parent
        visible: !small.faces.hasItems
        headline: small.faces.emptyHeadline
        detail: small.faces.emptyDetail
    }
    // The cover fills the widget to its rounded edge, as the widget's own background would; each layer
    // over it is rounded the same way.
    Item {
        id: card

        readonly property real radius: 22

        anchors.fill: parent
        visible: small.faces.hasItems

        OvArtwork {
            anchors.fill: parent
            picture: small.faces.first.artwork
            rgb: small.faces.first.tint
            cornerRadius: card.radius
            symbol: small.faces.placeholderSymbol
        }
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            Accessible.ignored: true
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.rgba(0, 0, 0, 0.15)
                }
                GradientStop {
                    position: 0.33
                    color: "transparent"
                }
                GradientStop {
                    position: 0.67
                    color: Qt.rgba(0, 0, 0, 0.35)
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(0, 0, 0, 0.92)
                }
            }
        }
        OvDiagonal {
            anchors.fill: parent
            radius: card.radius
            start: Qt.alpha(OvKit.mint, 0.35)
            middle: Qt.alpha(OvKit.mint, 0.175)
            end: "transparent"
            toX: 0.5
            toY: 0.5
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 11
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                OvBrandMark {
                    Layout.fillWidth: true
                }
                TrendingBadge {
                    text: small.faces.topBadge
                    pixelSize: 8.5
                    weight: Font.Black
                    horizontalPadding: 6
                    verticalPadding: 2.5
                    tracking: 0.5
                    ink: "black"
                }
            }
            Item {
                Layout.fillHeight: true
            }
            OvText {
                id: title

                Layout.fillWidth: true
                text: small.faces.first.title
                font.pointSize: OvKit.points(14)
                font.weight: Font.ExtraBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                // A shadow one pixel down keeps the title readable on a light cover.
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.65)
            }
            RowLayout {
                spacing: 5

                TrendingScore {
                    visible: small.faces.first.scoreText !== ""
                    text: small.faces.first.scoreText
                    starSize: 7
                    pixelSize: 9
                }
                OvText {
                    visible: small.faces.first.formatLabel !== ""
                    text: small.faces.first.formatLabel
                    color: Qt.rgba(1, 1, 1, 0.75)
                    font.pointSize: OvKit.points(8)
                    font.weight: Font.ExtraBold
                }
            }
        }
    }
}
