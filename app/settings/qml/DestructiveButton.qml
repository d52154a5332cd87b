import QtQuick
import Orvane.Kit

// A text button in red for an action that deletes something; it asks before it does.
ButtonBase {
    id: button

    implicitWidth: label.implicitWidth + 24
    implicitHeight: 44
    Accessible.role: Accessible.Button
    Accessible.name: button.text

    contentItem: OText {
        id: label

        text: button.text
        color: StandardColors.red
        font.pixelSize: TextStyles.body
        font.weight: Font.DemiBold
        verticalAlignment: Text.AlignVCenter
    }
    background: Item {
        FocusRing {
            visible: button.visualFocus
            innerRadius: 8
        }
    }
}
