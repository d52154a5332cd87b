import QtQuick
import Orvane.Kit

// The focus mark of every control: an accent outline just outside the shape it surrounds. The control
// shows it (binds `visible`) while it has focus from the keyboard.
Rectangle {
    id: ring

    // The corner radius of the shape inside; the ring's own corners follow it at its distance.
    property real innerRadius: 0
    property real spread: 3

    anchors.fill: parent
    anchors.margins: -ring.spread
    radius: ring.innerRadius + ring.spread
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
    Accessible.ignored: true
}
