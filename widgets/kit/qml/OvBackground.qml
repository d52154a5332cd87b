import QtQuick
import Orvane.Widgets.Kit

// The ground of the home-screen families: the night colour under a faint wash of the widget's accent
// from the top-leading corner.
Rectangle {
    id: background

    required property color accent

    color: OvKit.night
    Accessible.ignored: true

    OvDiagonal {
        anchors.fill: parent
        radius: background.radius
        start: Qt.alpha(background.accent, 0.22)
        middle: "transparent"
        end: OvKit.night
    }
}
