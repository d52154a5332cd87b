pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit
import Orvane.Widgets.Trending

// The wordmark over the first three titles side by side, each a cover with its rank, its title and score.
ColumnLayout {
    id: medium

    required property trendingFaces faces

    spacing: 8

    OvBrandMark {
        Layout.fillWidth: true
        trailing: medium.faces.heading
    }
    OvEmptyState {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !medium.faces.hasItems
        showsBrand: false
        headline: medium.faces.emptyHeadline
        detail: medium.faces.emptyDetail
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: medium.faces.hasItems
        spacing: 8

        Repeater {
            model: medium.faces.columns

            delegate: OvTapTarget {
                id: column

                required property trendRow modelData

                objectName: "trending.column." + column.modelData.rank
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                link: column.modelData.link
                label: column.modelData.accessibleName

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 4

                    // The cover at 0.7 of its height wide, as large as the column allows.
                    Item {
                        id: frame

                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        OvArtwork {
                            id: cover

                            width: Math.min(frame.width, frame.height * 0.7)
                            height: cover.width / 0.7
                            picture: column.modelData.artwork
                            rgb: column.modelData.tint
                            cornerRadius: 12
                            symbol: column.modelData.symbol
                        }
                        TrendingBadge {
                            x: 4
                            y: 4
                            text: column.modelData.rankText
                        }
                    }
                    OvText {
                        Layout.fillWidth: true
                        text: column.modelData.title
                        font.pointSize: OvKit.points(9.5)
                        font.weight: Font.DemiBold
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        Accessible.ignored: true
                    }
                    OvText {
                        visible: column.modelData.scoreText !== ""
                        text: column.modelData.scoreText
                        color: OvKit.mint
                        font.pointSize: OvKit.points(8)
                        font.weight: Font.ExtraBold
                        Accessible.ignored: true
                    }
                }
            }
        }
        Item {
            // Holds the row's place when there are no columns.
            visible: medium.faces.columns.length === 0
            Layout.fillWidth: true
        }
    }
}
