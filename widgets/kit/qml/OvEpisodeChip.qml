import QtQuick
import Orvane.Widgets.Kit

// "EP" and the episode number on a capsule of the item's accent (violet without one), in an ink that
// stays readable on it.
Rectangle {
    id: chip

    // The episode number in digits.
    required property string episode
    // The packed accent 0xRRGGBB, or -1 for none.
    property int rgb: -1

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 5
    radius: height / 2
    color: OvKit.tint(chip.rgb, OvKit.violet)
    Accessible.role: Accessible.StaticText
    Accessible.name: OvKit.episodeLabel(chip.episode)

    OvText {
        id: label

        anchors.centerIn: parent
        text: OvKit.episodeChip(chip.episode)
        color: OvKit.chipInk(chip.rgb)
        font.pointSize: OvKit.points(9)
        font.weight: Font.ExtraBold
        Accessible.ignored: true
    }
}
