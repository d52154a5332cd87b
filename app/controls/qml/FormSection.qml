import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A group of rows on one rounded panel, with an optional title above and a note below, as a settings
// screen shows them. Rows (`FormRow` or any item) stack inside; each row after the first is divided from
// the one above by a hairline.
ColumnLayout {
    id: section

    property string title
    property string footer
    default property alias rows: body.data

    spacing: 8
    Accessible.role: Accessible.Grouping
    Accessible.name: section.title

    OText {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        visible: section.title !== ""
        text: section.title
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.footnote
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.6
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: body.implicitHeight
        radius: 16
        color: Theme.panel
        border.width: 1
        border.color: Qt.alpha(Theme.text, 0.06)

        Column {
            id: body

            width: parent.width
        }
    }
    OText {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        visible: section.footer !== ""
        text: section.footer
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.caption
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
