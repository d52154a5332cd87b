import QtQuick
import Orvane.Widgets.Kit

// A rank or "TOP 1" on a mint capsule.
Rectangle {
    id: badge

    required property string text
    property real pixelSize: 10
    property int weight: Font.Black
    property real horizontalPadding: 5
    property real verticalPadding: 1
    property real tracking: 0
    property color ink: Qt.rgba(0, 0, 0, 0.75)

    implicitWidth: label.implicitWidth + 2 * badge.horizontalPadding
    implicitHeight: label.implicitHeight + 2 * badge.verticalPadding
    radius: height / 2
    color: OvKit.mint
    Accessible.ignored: true

    OvText {
        id: label

        anchors.centerIn: parent
        text: badge.text
        color: badge.ink
        font.pointSize: OvKit.points(badge.pixelSize)
        font.weight: badge.weight
        font.letterSpacing: badge.tracking
        Accessible.ignored: true
    }
}
