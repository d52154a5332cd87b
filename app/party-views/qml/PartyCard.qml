import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A card of the party screen: its content in a padded column on a faint panel with a thin outline.
Rectangle {
    id: card

    property real padding: 14
    property real spacing: 12
    default property alias content: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * card.padding
    radius: 20
    color: Qt.alpha(Theme.text, 0.035)
    border.width: 1
    border.color: Qt.alpha(Theme.text, 0.08)

    ColumnLayout {
        id: column

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: card.spacing
    }
}
