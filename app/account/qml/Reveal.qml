import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A part of the sign-in sheet that appears and disappears with its mode: it grows and fades in over
// 0.22 s, and shrinks away the same way (at once under reduced motion).
Item {
    id: reveal

    required property bool shown
    default property alias content: inner.data
    readonly property real shownHeight: inner.implicitHeight

    Layout.fillWidth: true
    Layout.preferredHeight: reveal.shown ? reveal.shownHeight : 0
    implicitHeight: reveal.shown ? reveal.shownHeight : 0
    opacity: reveal.shown ? 1 : 0
    visible: reveal.opacity > 0
    clip: true
    Behavior on Layout.preferredHeight {
        enabled: !Motion.reduceMotion
        NumberAnimation {
            duration: 220
            easing.type: Easing.InOutQuad
        }
    }
    Behavior on opacity {
        enabled: !Motion.reduceMotion
        NumberAnimation {
            duration: 220
            easing.type: Easing.InOutQuad
        }
    }

    Column {
        id: inner

        width: reveal.width
    }
}
