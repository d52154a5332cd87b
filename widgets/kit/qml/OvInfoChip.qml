import QtQuick
import Orvane.Widgets.Kit

// A short note in upper case on a faint capsule of its own colour.
Rectangle {
    id: chip

    required property string text
    required property color tone

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 5
    radius: height / 2
    color: Qt.alpha(chip.tone, 0.22)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    OvText {
        id: label

        anchors.centerIn: parent
        text: OvKit.chip(chip.text)
        color: chip.tone
        font.pointSize: OvKit.points(8)
        font.weight: Font.ExtraBold
        font.letterSpacing: 0.3
        Accessible.ignored: true
    }
}
