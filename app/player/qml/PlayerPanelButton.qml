import QtQuick
import Orvane.Kit

// A button of the player's panels: "prominent" (accent fill), "bordered" (a white tint) or "plain" (text).
ButtonBase {
    id: button

    required property string label
    property string look: "bordered"

    implicitWidth: Math.max(120, button.implicitContentWidth + 36)
    implicitHeight: 44
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: button.label

    background: Rectangle {
        radius: 12
        color: button.look === "prominent" ? (button.down ? Qt.darker(Theme.accent, 1.15) : Theme.accent)
             : button.look === "bordered" ? Qt.rgba(1, 1, 1, button.down ? 0.22 : button.hovered ? 0.17 : 0.12)
             : "transparent"

        FocusRing {
            innerRadius: 11
            visible: button.visualFocus
        }
    }
    contentItem: OText {
        text: button.label
        font.pixelSize: 15
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.look === "plain" ? Qt.rgba(1, 1, 1, 0.7) : "white"
    }
}
