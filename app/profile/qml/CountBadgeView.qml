import QtQuick
import Orvane.Kit
import Orvane.Profile

// A row's count on an accent capsule; it takes no room while the count is below 1.
Rectangle {
    id: capsule

    required property CountBadge badge

    visible: capsule.badge.shown
    implicitWidth: capsule.visible ? count.implicitWidth + 14 : 0
    implicitHeight: capsule.visible ? count.implicitHeight + 4 : 0
    radius: height / 2
    color: Theme.accent
    Accessible.role: Accessible.StaticText
    Accessible.name: capsule.badge.spokenText

    OText {
        id: count

        anchors.centerIn: parent
        text: capsule.badge.text
        color: Theme.text
        font.pixelSize: 11
        font.weight: Font.Black
    }
}
