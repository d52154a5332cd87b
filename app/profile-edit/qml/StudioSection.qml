import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One card of the profile studio: its title in small capitals over its content, on the panel colour.
Rectangle {
    id: section

    required property string heading
    default property alias content: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 28
    radius: 18
    color: Theme.panel
    Accessible.role: Accessible.Grouping
    Accessible.name: section.heading

    ColumnLayout {
        id: column

        x: 14
        y: 14
        width: section.width - 28
        spacing: 10

        OText {
            text: section.heading.toUpperCase()
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: 10
            font.weight: Font.Black
            font.letterSpacing: 1.6
        }
    }
}
