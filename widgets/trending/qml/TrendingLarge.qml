pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit
import Orvane.Widgets.Trending

// The header, the first title as a hero, and the next ranks as rows.
ColumnLayout {
    id: large

    required property trendingFaces faces

    spacing: 9

    RowLayout {
        Layout.fillWidth: true

        OvBrandMark {
            Layout.fillWidth: true
        }
        OvInfoChip {
            text: large.faces.rankingChip
            tone: OvKit.mint
        }
    }
    OvEmptyState {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !large.faces.hasItems
        showsBrand: false
        headline: large.faces.emptyHeadline
        detail: large.faces.emptyDetail
    }
    OvTapTarget {
        id: hero

        objectName: "trending.hero"
        visible: large.faces.hasItems
        Layout.fillWidth: true
        Layout.preferredHeight: 132
        link: large.faces.first.link
        label: large.faces.first.accessibleName

        OvArtwork {
            anchors.fill: parent
            picture: large.faces.first.artwork
            rgb: large.faces.first.tint
            cornerRadius: 16
            symbol: large.faces.placeholderSymbol
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            Accessible.ignored: true
            gradient: Gradient {
                GradientStop {
                    position: 0.5
                    color: "transparent"
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(0, 0, 0, 0.72)
                }
            }
        }
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            spacing: 3

            OvText {
                Layout.fillWidth: true
                text: large.faces.first.title
                font.pointSize: OvKit.points(14)
                font.weight: Font.ExtraBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                Accessible.ignored: true
            }
            RowLayout {
                spacing: 6

                OvInfoChip {
                    text: large.faces.heroChip
                    tone: OvKit.mint
                    Accessible.ignored: true
                }
                OvText {
                    visible: large.faces.first.formatLabel !== ""
                    text: large.faces.first.formatLabel
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pointSize: OvKit.points(9)
                    font.weight: Font.Bold
                    Accessible.ignored: true
                }
                OvText {
                    visible: large.faces.first.scoreText !== ""
                    text: large.faces.first.scoreText
                    color: OvKit.mint
                    font.pointSize: OvKit.points(9)
                    font.weight: Font.ExtraBold
                    Accessible.ignored: true
                }
            }
        }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: large.faces.rowColumns
        columnSpacing: 12
        rowSpacing: 9

    Repeater {
        model: large.faces.rows

        delegate: OvTapTarget {
            id: row

            required property trendRow modelData

            objectName: "trending.row." + row.modelData.rank
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            link: row.modelData.link
            label: row.modelData.accessibleName

            RowLayout {
                anchors.fill: parent
                spacing: 8

                OvText {
                    Layout.preferredWidth: 14
                    text: row.modelData.rankText
                    color: OvKit.mint
                    font.pointSize: OvKit.points(11)
                    font.weight: Font.Black
                    elide: Text.ElideNone
                    Accessible.ignored: true
                }
                OvArtwork {
                    Layout.preferredWidth: 26
                    Layout.preferredHeight: 36
                    picture: row.modelData.artwork
                    rgb: row.modelData.tint
                    cornerRadius: 7
                    symbol: row.modelData.symbol
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1

                    OvText {
                        Layout.fillWidth: true
                        text: row.modelData.title
                        font.pointSize: OvKit.points(10.5)
                        font.weight: Font.DemiBold
                        Accessible.ignored: true
                    }
                    RowLayout {
                        spacing: 5

                        OvText {
                            visible: row.modelData.formatLabel !== ""
                            text: row.modelData.formatLabel
                            color: Qt.rgba(1, 1, 1, 0.6)
                            font.pointSize: OvKit.points(8)
                            font.weight: Font.Bold
                            Accessible.ignored: true
                        }
                        OvText {
                            visible: row.modelData.scoreText !== ""
                            text: row.modelData.scoreText
                            color: OvKit.mint
                            font.pointSize: OvKit.points(8)
                            font.weight: Font.ExtraBold
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
    }
    Item {
        Layout.fillHeight: true
    }
}
