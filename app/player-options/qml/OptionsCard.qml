import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One card of the options sheet: its rows stacked without spacing on a glass panel, inset from the sides.
Rectangle {
    id: card

    default property alias rows: column.data

    Layout.fillWidth: true
    Layout.leftMargin: 14
    Layout.rightMargin: 14
    implicitHeight: column.implicitHeight
    radius: 20
    color: Qt.alpha(Theme.panel, 0.92)
    border.width: 1
    border.color: Qt.alpha(Theme.text, 0.09)

    ColumnLayout {
        id: column

        width: card.width
        spacing: 0
    }
}
