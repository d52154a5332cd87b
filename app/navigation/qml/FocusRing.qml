import QtQuick
import Orvane.Kit

// The kit's focus ring: an accent outline just outside the control that the keyboard is on.
Rectangle {
    id: ring

    required property bool shown

    anchors.fill: parent
    anchors.margins: -3
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
    visible: ring.shown
    Accessible.ignored: true
}
