import QtQuick
import QtQuick.Templates as T
import Orvane.Kit

// The standard button of the kit: accent text on a tint of the accent, with a visible focus ring.
T.Button {
    id: button

    hoverEnabled: true
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 6
    horizontalPadding: 8
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    font.family: "Inter"
    font.pixelSize: 15
    font.weight: Font.DemiBold

    background: Rectangle {
        radius: 12
        color: Qt.alpha(Theme.accent, button.down ? 0.28 : (button.hovered ? 0.22 : 0.16))
        border.width: button.visualFocus ? 2 : 0
        border.color: Theme.accent
    }
    contentItem: OText {
        text: button.text
        font: button.font
        color: Theme.accent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
