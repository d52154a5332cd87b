import QtQuick
import Orvane.ProfileLookViews

// The decorative ring of one choice around an avatar of side `size`, centred in a square of `size` + 20.
// The pulse breathes, the orbit's moon circles and the frost's dashes turn while motion is allowed; the
// other rings stand still.
Item {
    id: view

    required property string ring
    required property color accent
    required property real size

    implicitWidth: view.size + ProfileLookViews.avatarMargin
    implicitHeight: view.size + ProfileLookViews.avatarMargin
    Accessible.ignored: true

    AvatarRingPainter {
        id: painter

        anchors.centerIn: parent
        width: painter.extent
        height: painter.extent
        ring: view.ring
        accent: view.accent
        size: view.size
    }
}
