import QtQuick
import Orvane.Kit
import Orvane.Controls

// A small capsule button in the accent colour: a quick status, a photo action.
ButtonBase {
    id: chip
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()

    property color tint: Theme.accent
    property int textSize: 11

    implicitWidth: label.implicitWidth + 20
    implicitHeight: Math.max(30, label.implicitHeight + 10)
    Accessible.role: Accessible.Button
    Accessible.name: chip.text
    opacity: chip.enabled ? 1 : 0.45

    background: Rectangle {
        radius: height / 2
        color: Qt.alpha(chip.tint, chip.down ? 0.28 : 0.16)

        FocusRing {
            visible: chip.visualFocus
            innerRadius: height / 2
        }
    }
    contentItem: OText { // qmllint disable
        id: label

        text: chip.text
        color: chip.tint
        font.pixelSize: chip.textSize
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
