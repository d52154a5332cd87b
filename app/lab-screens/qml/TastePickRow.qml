import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One ranked pick: the cover, the title, the reason and the points, rating and HU pills. For reading only.
RowLayout {
    id: pick

    required property int index
    required property string title
    required property string reason
    required property string cover
    required property string points
    required property string scoreText
    required property bool hungarian
    required property string hungarianPill

    objectName: "taste.pick." + pick.index
    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: pick.title + ", " + pick.reason

    AnimeArtwork {
        Layout.preferredWidth: 52
        Layout.preferredHeight: 74
        source: pick.cover
        radius: 8
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        OText {
            objectName: "taste.pick." + pick.index + ".title"
            Layout.fillWidth: true
            text: pick.title
            color: Theme.text
            font.pixelSize: TextStyles.subheadline
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        OText {
            Layout.fillWidth: true
            text: pick.reason
            color: Qt.alpha(Theme.text, 0.5)
            font.pixelSize: 11
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Row {
            spacing: 6

            Pill {
                text: pick.points
                tint: Theme.secondary
            }
            Pill {
                visible: pick.scoreText !== ""
                text: pick.scoreText
                tint: StandardColors.yellow
            }
            Pill {
                visible: pick.hungarian
                text: pick.hungarianPill
                tint: Theme.accent
            }
        }
    }
}
