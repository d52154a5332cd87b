import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One row of the trending top ten: the rank, the artwork, the title with its score and format.
ButtonBase {
    id: row

    required property int rank
    required property string rankText
    required property bool leading
    required property string title
    required property string artwork
    required property string scoreText
    required property string formatText
    required property anime anime

    objectName: "home.trending." + row.rank
    padding: 10
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: row.rankText + ", " + row.title

    background: Rectangle {
        radius: 17
        color: row.hovered ? Qt.lighter(Theme.panel, 1.08) : Theme.panel
        border.width: row.visualFocus ? 2 : 0
        border.color: Theme.accent
    }
    contentItem: RowLayout {
        spacing: 12

        OText {
            Layout.preferredWidth: 43
            text: row.rankText
            color: row.leading ? StandardColors.yellow : Theme.accent
            font.pixelSize: 30
            font.weight: Font.Black
            font.italic: true
        }
        Item {
            Layout.preferredWidth: 80
            Layout.preferredHeight: 58

            AnimeArtwork {
                anchors.fill: parent
                source: row.artwork
                radius: 10
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 5

            OText {
                Layout.fillWidth: true
                text: row.title
                color: Theme.text
                font.pixelSize: 12
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Row {
                spacing: 6

                OText {
                    visible: row.scoreText !== ""
                    text: row.scoreText
                    color: StandardColors.yellow
                    font.pixelSize: 11
                }
                OText {
                    text: row.formatText
                    color: Qt.alpha(Theme.text, 0.5)
                    font.pixelSize: 11
                }
            }
        }
        Symbol {
            name: "chevron.right"
            size: TextStyles.caption
            color: Qt.alpha(Theme.text, 0.4)
        }
    }
}
