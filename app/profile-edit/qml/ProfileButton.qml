import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls

// A button that fills a form row: an optional spinner while its work runs, an optional symbol and its
// label. The prominent kind is filled with the accent, for the form's main action.
ButtonBase {
    id: button
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    property string symbol: ""
    property bool working: false
    property bool prominent: false

    Layout.fillWidth: true
    implicitHeight: Math.max(44, row.implicitHeight + 12)
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    opacity: button.enabled ? 1 : 0.45

    background: Rectangle {
        radius: 12
        color: button.prominent ? (button.down ? Qt.darker(Theme.accent, 1.15) : Theme.accent) : button.down ? Qt.alpha(Theme.text, 0.08) : "transparent"

        FocusRing {
            visible: button.visualFocus
            innerRadius: 12
        }
    }
    contentItem: RowLayout { // qmllint disable
        id: row

        spacing: 8

        Item {
            visible: button.prominent
            Layout.fillWidth: true
        }
        Symbol {
            id: spinner

            visible: button.working
            name: "arrow.clockwise"
            size: 16
            color: button.prominent ? StandardColors.white : Qt.alpha(Theme.text, 0.6)

            RotationAnimator {
                target: spinner
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: button.working && button.visible && !Motion.reduceMotion
            }
        }
        Symbol {
            visible: button.symbol !== ""
            name: button.symbol
            size: 17
            color: button.prominent ? StandardColors.white : Theme.accent
        }
        OText {
            Layout.fillWidth: !button.prominent
            text: button.text
            color: button.prominent ? StandardColors.white : Theme.accent
            font.pixelSize: TextStyles.body
            font.weight: button.prominent ? Font.Bold : Font.DemiBold
            wrapMode: Text.Wrap
        }
        Item {
            visible: button.prominent
            Layout.fillWidth: true
        }
    }
}
