import QtQuick
import Orvane.Kit

// What the mouse sees over a control it rests on: a faint wash of the text colour over the item it is
// given as parent, in that item's corners. The control shows it while hovered and not pressed.
Rectangle {
    objectName: "hover.wash"
    anchors.fill: parent
    color: Qt.alpha(Theme.text, 0.08)
}
