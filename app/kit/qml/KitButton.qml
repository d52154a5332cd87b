import QtQuick
import Orvane.Kit

// The standard button of the kit: accent text on a tint of the accent, with the kit's focus ring.
ButtonBase {
    id: button

    padding: 6
    horizontalPadding: 8
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    font.family: "Inter"
    font.pixelSize: 15
    font.weight: Font.DemiBold

    background: Rectangle {
        radius: 12
        color: Qt.alpha(Theme.accent, button.down ? 0.28 : 0.16)

        FocusRing {
            visible: button.visualFocus
            innerRadius: 12
        }
    }
    contentItem: OText {
        text: button.text
        font: button.font
        color: Theme.accent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
