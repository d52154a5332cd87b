import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// A value along a range: drag or click on the track, or move it with the arrow keys once it has focus.
// The user binds `value` and answers `moved`.
Basic.Slider {
    id: control

    hoverEnabled: true
    // What assistive tools call the slider.
    property string title
    // A gradient along a wider track in place of the accent fill (the colour chooser's strips).
    property Gradient trackGradient: null

    implicitWidth: 200
    implicitHeight: 32
    padding: 4
    opacity: control.enabled ? 1 : 0.45
    Accessible.role: Accessible.Slider
    Accessible.name: control.title

    background: Item {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 200
        implicitHeight: control.trackGradient ? 12 : 4
        width: control.availableWidth
        height: implicitHeight

        Rectangle {
            anchors.fill: parent
            visible: !control.trackGradient
            radius: height / 2
            color: Qt.alpha(Theme.text, 0.14)

            Rectangle {
                width: control.visualPosition * parent.width
                height: parent.height
                radius: height / 2
                color: Theme.accent
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: control.trackGradient !== null
            radius: height / 2
            gradient: control.trackGradient
            border.width: 1
            border.color: Qt.alpha(Theme.text, 0.12)
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 24
        implicitHeight: 24
        radius: 12
        color: StandardColors.white
        border.width: control.hovered || control.pressed ? 2 : 1
        border.color: control.hovered || control.pressed ? Theme.accent : Qt.rgba(0, 0, 0, 0.12)
        scale: control.pressed ? 1.12 : 1
        Behavior on scale {
            enabled: !Motion.reduceMotion
            NumberAnimation {
                duration: 120
            }
        }

        FocusRing {
            visible: control.visualFocus
            innerRadius: parent.radius
        }
    }
}
