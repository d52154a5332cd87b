import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A titled group of lab lines: the title in small spaced capitals, the lines stacked on a rounded panel,
// and a footnote under it. A missing title or footnote takes no space, nor does the panel of a card with no
// lines (an empty list).
ColumnLayout {
    id: card

    property string title: ""
    property string footnote: ""
    default property alias content: lines.data

    spacing: 8

    OText {
        visible: card.title !== ""
        Layout.fillWidth: true
        Layout.leftMargin: 4
        text: card.title
        color: Qt.alpha(Theme.text, 0.42)
        font.pixelSize: 11
        font.weight: Font.Black
        font.letterSpacing: 1.2
        font.capitalization: Font.AllUppercase
        Accessible.role: Accessible.Heading
        Accessible.name: card.title
    }
    Rectangle {
        visible: lines.implicitHeight > 0
        Layout.fillWidth: true
        implicitHeight: lines.implicitHeight + 8
        radius: 16
        color: Theme.panel

        ColumnLayout {
            id: lines

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 4
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 0
        }
    }
    OText {
        visible: card.footnote !== ""
        Layout.fillWidth: true
        Layout.leftMargin: 4
        text: card.footnote
        color: Qt.alpha(Theme.text, 0.38)
        font.pixelSize: 11
        wrapMode: Text.Wrap
    }
}
