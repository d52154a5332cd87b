import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls

// A button that fills a form row: an optional spinner while its work runs, an optional symbol and its
// label. The destructive kind is red.
ButtonBase {
    id: button

    property string symbol: ""
    property bool working: false
    property bool destructive: false
    property bool strong: false
    property int textSize: TextStyles.body

    Layout.fillWidth: true
    implicitHeight: Math.max(44, row.implicitHeight + 8)
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    opacity: button.enabled ? 1 : 0.45

    background: Rectangle {
        radius: 10
        color: button.down ? Qt.alpha(Theme.text, 0.08) : "transparent"

        FocusRing {
            visible: button.visualFocus
            innerRadius: 10
        }
    }
    contentItem: RowLayout { // qmllint disable
        id: row

        spacing: 8

        Symbol {
            id: spinner

            visible: button.working
            name: "arrow.clockwise"
            size: 16
            color: Qt.alpha(Theme.text, 0.6)

            RotationAnimator {
                target: spinner
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: button.working && button.visible && !Motion.reduceMotion
            }
        }
        OText {
            Layout.fillWidth: true
            text: button.text
            color: button.destructive ? StandardColors.red : Theme.accent
            font.pixelSize: button.textSize
            font.weight: button.strong ? Font.Bold : Font.DemiBold
            wrapMode: Text.Wrap
        }
        Symbol {
            visible: button.symbol !== ""
            name: button.symbol
            size: 16
            color: Theme.accent
        }
    }
}
