pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.StatsCards

// The three series watched longest, each opening its title; a line of encouragement before there are any.
ColumnLayout {
    id: card

    required property ProfileCards cards
    // The colour of the heading and of the empty line, which lie on the page rather than on a panel.
    property color ink: Theme.text

    spacing: 12

    SectionHeading {
        title: card.cards.topTitle
        ink: card.ink
    }
    OText {
        objectName: "topSeries.empty"
        Layout.fillWidth: true
        visible: card.cards.topRows.length === 0
        text: card.cards.topEmptyText
        color: Qt.alpha(card.ink, 0.55)
        font.pixelSize: TextStyles.caption
        wrapMode: Text.Wrap
    }
    Repeater {
        model: card.cards.topRows

        delegate: ButtonBase {
            id: row

            required property topSeriesRow modelData

            objectName: "topSeries.row." + row.modelData.key
            Layout.fillWidth: true
            implicitHeight: line.implicitHeight + 20
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: row.modelData.anime.title + ", " + row.modelData.minutesText
            onClicked: Navigator.openTitle(row.modelData.anime, 1)

            background: Rectangle {
                radius: 14
                color: Theme.panel
                opacity: row.pressed ? 0.8 : 1

                FocusRing {
                    visible: row.visualFocus
                    innerRadius: 14
                }
            }
            contentItem: RowLayout {
                id: line

                spacing: 12

                OText {
                    Layout.leftMargin: 10
                    Layout.preferredWidth: 22
                    text: String(row.modelData.position)
                    color: row.modelData.position === 1 ? StandardColors.yellow : Qt.alpha(Theme.surfaceMark, 0.4)
                    font.pixelSize: 18
                    font.weight: Font.Black
                    horizontalAlignment: Text.AlignHCenter
                }
                RoundArtwork {
                    Layout.topMargin: 10
                    Layout.bottomMargin: 10
                    Layout.preferredWidth: 38
                    Layout.preferredHeight: 54
                    radius: 8
                    placeholder: "photo"
                    source: row.modelData.anime.cover
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    OText {
                        Layout.fillWidth: true
                        text: row.modelData.anime.title
                        color: Theme.text
                        font.pixelSize: TextStyles.caption
                        font.bold: true
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    OText {
                        text: row.modelData.minutesText
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: 11
                    }
                }
                Symbol {
                    Layout.rightMargin: 10
                    name: "chevron.right"
                    size: 12
                    color: Qt.alpha(Theme.text, 0.3)
                }
            }
        }
    }
}
