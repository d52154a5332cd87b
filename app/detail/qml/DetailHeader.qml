import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Detail

// The top of the title page: the banner (or the cover) fading into the background, the cover card, the
// name and the line of score, year and status.
Item {
    id: header

    required property DetailScreen screen

    implicitHeight: Math.max(290, row.implicitHeight + 24)

    AnimeArtwork {
        anchors.fill: parent
        source: header.screen.backdrop
        radius: 23
    }
    Rectangle {
        anchors.fill: parent
        radius: 23
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "transparent"
            }
            GradientStop {
                position: 1
                color: Theme.background
            }
        }
    }
    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 14

        Item {
            Layout.preferredWidth: 88
            Layout.preferredHeight: 130
            Layout.alignment: Qt.AlignBottom

            AnimeArtwork {
                anchors.fill: parent
                source: header.screen.cover
                radius: 16
            }
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "transparent"
                border.width: 1
                border.color: Qt.alpha(Theme.accent, 0.4)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBottom
            spacing: 9

            OText {
                objectName: "detail.title"
                Layout.fillWidth: true
                text: header.screen.anime.title
                color: Theme.text
                font.pixelSize: 23
                font.weight: Font.Black
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: header.screen.anime.title
            }
            RowLayout {
                spacing: 5

                Pill {
                    objectName: "detail.score"
                    visible: header.screen.scoreText !== ""
                    text: header.screen.scoreText
                    tint: StandardColors.yellow
                }
                OText {
                    objectName: "detail.year"
                    visible: header.screen.yearText !== ""
                    text: header.screen.yearText
                    color: Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: TextStyles.caption
                }
                OText {
                    objectName: "detail.status"
                    text: header.screen.statusText
                    color: StandardColors.green
                    font.pixelSize: TextStyles.caption
                    font.bold: true
                }
            }
        }
    }
}
