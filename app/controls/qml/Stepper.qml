import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// A whole number stepped by minus and plus buttons, or by the up and down arrows once it has focus. The
// user binds `value` and answers `valueModified`.
Basic.SpinBox {
    id: control

    hoverEnabled: true
    // What assistive tools call the stepper.
    property string title
    // What one step of `value` stands for in what the stepper shows (a half for a score stepped by halves):
    // assistive tools are told the value shown, not the count of steps.
    property real stepWorth: 1

    implicitWidth: 132
    implicitHeight: 36
    leftPadding: 40
    rightPadding: 40
    editable: false
    font.family: "Inter"
    font.pixelSize: TextStyles.body
    font.weight: Font.DemiBold
    opacity: control.enabled ? 1 : 0.45
    Accessible.role: Accessible.SpinBox
    Accessible.name: control.title

    contentItem: OText {
        text: control.displayText
        font: control.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    down.indicator: Rectangle {
        x: 2
        y: 2
        implicitWidth: 32
        implicitHeight: control.height - 4
        radius: 9
        color: Qt.alpha(Theme.accent, control.down.pressed ? 0.3 : (control.down.hovered ? 0.2 : 0.14))
        opacity: control.value > control.from ? 1 : 0.4

        Symbol {
            anchors.centerIn: parent
            name: "minus"
            size: 18
            color: Theme.accent
        }
    }
    up.indicator: Rectangle {
        x: control.width - width - 2
        y: 2
        implicitWidth: 32
        implicitHeight: control.height - 4
        radius: 9
        color: Qt.alpha(Theme.accent, control.up.pressed ? 0.3 : (control.up.hovered ? 0.2 : 0.14))
        opacity: control.value < control.to ? 1 : 0.4

        Symbol {
            anchors.centerIn: parent
            name: "plus"
            size: 18
            color: Theme.accent
        }
    }
    background: Rectangle {
        radius: 11
        color: Qt.alpha(Theme.text, 0.06)

        FocusRing {
            visible: control.visualFocus
            innerRadius: parent.radius
        }
    }
}
