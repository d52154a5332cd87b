import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A titled section of the designer: its controls on one rounded panel.
ColumnLayout {
    id: section

    property string title
    default property alias content: body.data

    spacing: 8
    Accessible.role: Accessible.Grouping
    Accessible.name: section.title

    OText {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        visible: section.title !== ""
        text: section.title
        color: Qt.alpha(Theme.text, 0.6)
        font.pixelSize: TextStyles.footnote
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.6
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 24
        radius: 16
        color: Theme.panel
        border.width: 1
        border.color: Qt.alpha(Theme.text, 0.06)

        ColumnLayout {
            id: body

            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10
        }
    }
}
