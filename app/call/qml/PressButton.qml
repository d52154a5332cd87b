import QtQuick
import Orvane.Kit

// A button of the call room and the voice note that gives a little under the finger: scaled to 0.955
// and brightened while pressed, springing back on release.
ButtonBase {
    id: control

    focusPolicy: Qt.StrongFocus
    scale: control.down ? 0.955 : 1
    opacity: control.enabled ? 1 : 0.55

    Behavior on scale {
        enabled: !Motion.reduceMotion
        SpringAnimation {
            spring: 6
            damping: 0.35
        }
    }
    FocusRing {
        innerRadius: Math.min(control.width, control.height) / 2
        visible: control.visualFocus
    }
    // The brightening, over the button's own colours.
    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: Qt.rgba(1, 1, 1, 0.035)
        visible: control.down
    }
}
