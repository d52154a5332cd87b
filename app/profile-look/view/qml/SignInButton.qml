import QtQuick
import Orvane.Kit

// "Sign in / Create account": the header's one action, filled in the accent.
ButtonBase {
    id: button

    text: "Sign in / Create account"
    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: button.text

    background: Rectangle {
        radius: 12
        color: button.down ? Qt.darker(Theme.accent, 1.15) : Theme.accent

        FocusRing {
            visible: button.visualFocus
            innerRadius: 12
        }
    }
    contentItem: OText {
        text: button.text
        color: StandardColors.white
        font.pixelSize: TextStyles.body
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
