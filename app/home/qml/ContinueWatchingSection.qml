pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Home

// The three newest titles of the watch history, each opening at the episode it was left at.
ColumnLayout {
    id: section

    required property ContinueListModel model

    signal opened(anime: anime, episode: int)

    spacing: 12

    SectionHeading {
        Layout.fillWidth: true
        title: "Continue watching"
    }
    Repeater {
        model: section.model

        delegate: ButtonBase {
            id: row

            required property int animeId
            required property string title
            required property string cover
            required property string line
            required property real progress
            required property int episode
            required property anime anime

            objectName: "home.continue." + row.animeId
            Layout.fillWidth: true
            padding: 12
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: row.title + ", " + row.line
            onClicked: section.opened(row.anime, row.episode)

            background: Rectangle {
                radius: 17
                color: Theme.panel
                border.width: row.visualFocus ? 2 : 0
                border.color: Theme.accent
            }
            contentItem: RowLayout {
                spacing: 12

                Item {
                    Layout.preferredWidth: 45
                    Layout.preferredHeight: 65

                    AnimeArtwork {
                        anchors.fill: parent
                        source: row.cover
                        radius: 9
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    OText {
                        Layout.fillWidth: true
                        text: row.title
                        color: Theme.text
                        font.pixelSize: TextStyles.subheadline
                        font.bold: true
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    OText {
                        Layout.fillWidth: true
                        text: row.line
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: TextStyles.caption
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 4
                        radius: 2
                        color: Qt.alpha(Theme.surfaceMark, 0.1)

                        Rectangle {
                            height: parent.height
                            width: Math.max(parent.width * row.progress, 4)
                            radius: 2
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop {
                                    position: 0
                                    color: Theme.accent
                                }
                                GradientStop {
                                    position: 1
                                    color: StandardColors.cyan
                                }
                            }
                        }
                    }
                }
                Symbol {
                    name: "play.circle.fill"
                    size: 24
                    color: Theme.accent
                }
            }
        }
    }
}
