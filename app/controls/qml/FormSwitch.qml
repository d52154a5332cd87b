import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// An on/off switch with its title: the whole row toggles by touch or click, Space toggles it from the
// keyboard. The user binds `checked` and answers `toggled`.
Basic.Switch {
    id: control

    hoverEnabled: true
    implicitHeight: Math.max(44, control.implicitContentHeight + 8)
    padding: 0
    spacing: 12
    font.family: "Inter"
    font.pixelSize: TextStyles.body
    opacity: control.enabled ? 1 : 0.45
    Accessible.role: Accessible.CheckBox
    Accessible.name: control.text
    Accessible.checkable: true
    Accessible.checked: control.checked

    indicator: Rectangle {
        implicitWidth: 51
        implicitHeight: 31
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? (control.hovered ? Qt.lighter(Theme.accent, 1.12) : Theme.accent) : Qt.alpha(Theme.text, control.hovered ? 0.22 : 0.16)
        Behavior on color {
            enabled: !Motion.reduceMotion
            ColorAnimation {
                duration: 160
            }
        }

        Rectangle {
            width: 27
            height: 27
            radius: 13.5
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            color: StandardColors.white
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.08)
            scale: control.pressed ? 0.92 : 1
            Behavior on x {
                enabled: !Motion.reduceMotion
                NumberAnimation {
                    duration: 180
                }
            }
        }
        FocusRing {
            visible: control.visualFocus
            innerRadius: parent.radius
        }
    }
    contentItem: OText {
        rightPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
}
