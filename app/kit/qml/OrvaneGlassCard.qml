import QtQuick
import Orvane.Kit

// A tinted glass panel with a thin light border around any content. The panel spans the width it is
// given; the content sits at its leading edge, inset by `padding`, and the height follows it.
Item {
    id: card

    property real cornerRadius: 20
    property color tint: "transparent"
    property real padding: 12
    default property alias content: holder.data

    implicitHeight: holder.implicitHeight + 2 * card.padding

    // Frosted glass: a see-through layer of the panel colour with a faint sheen from the top.
    Rectangle {
        anchors.fill: parent
        radius: card.cornerRadius
        color: Qt.alpha(Theme.panel, 0.62)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.tint(Qt.alpha(Theme.panel, 0.62), Qt.alpha(Theme.surfaceMark, 0.06))
            }
            GradientStop {
                position: 1
                color: Qt.alpha(Theme.panel, 0.55)
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: card.cornerRadius
        color: card.tint
        border.width: 1
        border.color: Qt.alpha(Theme.surfaceMark, 0.1)
    }
    Column {
        id: holder

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
    }
}
