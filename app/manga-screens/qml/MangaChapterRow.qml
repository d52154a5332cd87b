import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One chapter of a title's list: its number in a fixed column so that the titles line up, its title and
// page count, and a chevron. The whole row is one button that opens the chapter.
ButtonBase {
    id: row

    required property string number
    required property string chapterTitle
    required property string pagesText

    implicitHeight: Math.max(56, content.implicitHeight + 20)
    padding: 0
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: row.chapterTitle === "" ? row.number : row.number + ", " + row.chapterTitle

    background: Rectangle {
        radius: 12
        color: row.down ? Qt.darker(Theme.panel, 1.08) : Theme.panel

        FocusRing {
            visible: row.visualFocus
            innerRadius: 12
        }
    }
    contentItem: RowLayout {
        id: content

        spacing: 12

        OText {
            Layout.leftMargin: 14
            Layout.preferredWidth: 64
            text: row.number
            color: Theme.text
            font.pixelSize: TextStyles.subheadline
            font.bold: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            OText {
                Layout.fillWidth: true
                visible: row.chapterTitle !== ""
                text: row.chapterTitle
                color: Theme.text
                font.pixelSize: TextStyles.subheadline
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            OText {
                Layout.fillWidth: true
                text: row.pagesText
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.caption
            }
        }
        Symbol {
            Layout.rightMargin: 14
            name: "chevron.right"
            size: 13
            color: Qt.alpha(Theme.text, 0.55)
        }
    }
}
