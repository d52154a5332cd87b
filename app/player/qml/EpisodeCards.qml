pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Player
import Orvane.PlayerOptions

// The Episode tab of the options sheet: the now-playing card (what plays, the next episode, restart, the
// watch party) and the chapters card, whose rows jump to their marker.
ColumnLayout {
    id: cards

    required property PlayerScreenModel model

    spacing: 14

    OptionsCard {
        objectName: "player.nowPlayingCard"

        OptionsRow {
            title: cards.model.nowPlayingTitle
            symbol: "play.rectangle.fill"
            detail: cards.model.nowPlayingDetail

            OText {
                objectName: "player.nowPlayingTime"
                text: cards.model.nowPlayingTime
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.caption
                font.weight: Font.DemiBold
            }
        }
        CardDivider {}
        OptionsRow {
            objectName: "player.nextEpisodeRow"
            title: PlayerTexts.nextEpisode
            symbol: "forward.end.fill"
            detail: cards.model.nextRowDetail
            actionable: true
            opacity: cards.model.hasNext ? 1 : 0.45
            onClicked: cards.model.playNext()

            Symbol {
                name: "chevron.right"
                size: 12
                color: Qt.alpha(Theme.text, 0.35)
            }
        }
        CardDivider {}
        OptionsRow {
            objectName: "player.restartRow"
            title: PlayerTexts.restartEpisode
            symbol: "backward.end.fill"
            actionable: true
            onClicked: cards.model.restartEpisode()
        }
        CardDivider {}
        OptionsRow {
            objectName: "player.partyRow"
            title: cards.model.partyRowTitle
            symbol: "person.2.fill"
            detail: cards.model.partyRowDetail
            actionable: true
            opacity: cards.model.partyRowDimmed ? 0.45 : 1
            onClicked: cards.model.openParty()

            Symbol {
                name: "chevron.right"
                size: 12
                color: Qt.alpha(Theme.text, 0.35)
            }
        }
    }
    OptionsCard {
        objectName: "player.chaptersCard"

        OptionsRow {
            title: PlayerTexts.chapters
            symbol: "list.bullet"

            OText {
                text: chapterList.count
                color: Qt.alpha(Theme.text, 0.5)
                font.pixelSize: TextStyles.caption
                font.weight: Font.DemiBold
            }
        }
        Repeater {
            id: chapterList

            model: cards.model.chapterRows

            delegate: ButtonBase {
                id: chapter

                required property int chapterIndex
                required property string title
                required property string startText

                readonly property bool lit: (cards.model.litChapters & (1 << chapter.chapterIndex)) !== 0

                objectName: "player.chapter." + chapter.title
                Layout.fillWidth: true
                implicitHeight: Math.max(44, chapterRow.implicitHeight + 16)
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: chapter.title + ", " + chapter.startText
                onClicked: cards.model.seekToChapter(chapter.chapterIndex)

                background: Rectangle {
                    radius: 12
                    color: chapter.pressed || chapter.hovered ? Qt.alpha(Theme.text, 0.05) : "transparent"

                    FocusRing {
                        visible: chapter.visualFocus
                        innerRadius: 10
                        spread: -2
                    }
                }
                contentItem: Item {
                    RowLayout {
                        id: chapterRow

                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        spacing: 10

                        Rectangle {
                            implicitWidth: 3
                            implicitHeight: 16
                            radius: 1.5
                            color: chapter.lit ? Theme.accent : Qt.alpha(Theme.text, 0.25)
                        }
                        OText {
                            Layout.fillWidth: true
                            text: chapter.title
                            color: Theme.text
                            font.pixelSize: TextStyles.footnote
                            font.weight: Font.Medium
                        }
                        OText {
                            text: chapter.startText
                            color: Qt.alpha(Theme.text, 0.5)
                            font.pixelSize: TextStyles.caption
                        }
                    }
                }
            }
        }
        OText {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.bottomMargin: 12
            text: PlayerTexts.chaptersFootnote
            color: Qt.alpha(Theme.text, 0.4)
            font.pixelSize: TextStyles.caption - 1
            wrapMode: Text.Wrap
        }
    }
}
