pragma ComponentBehavior: Bound

import QtQuick
import Qt5Compat.GraphicalEffects
import Orvane.DecorationViews
import Orvane.ProfileLookViews

// The whole avatar: the picture with its equipped decorations cut to the chosen outline, the level track
// along that outline with the progress arc around it, and the decorative ring on top, all centred in a
// square of `size` + 20.
Item {
    id: avatar

    // The picture as the profile stores it ("data:image/" text, an address, or empty).
    required property string raw
    // The equipped text; "none" or empty for no decoration.
    required property string decoration
    required property string shape
    required property string ring
    required property bool levelRing
    required property real progress
    required property color accent
    // The picture's side.
    required property real size

    implicitWidth: avatar.size + ProfileLookViews.avatarMargin
    implicitHeight: avatar.size + ProfileLookViews.avatarMargin
    Accessible.ignored: true

    NativeAvatar {
        anchors.centerIn: parent
        width: avatar.size
        height: avatar.size
        raw: avatar.raw
        decoration: avatar.decoration
        animated: true
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: outline
        }
    }
    AvatarShapeClip8 {
        id: outline

        anchors.centerIn: parent
        width: avatar.size
        height: avatar.size
        shape: avatar.shape
        // Drawn only into its own layer, which the mask reads.
        layer.enabled: true
        visible: false
    }
    // The track follows the outline; its outer half reaches past the picture.
    AvatarShapeClip8 {
        id: track

        anchors.centerIn: parent
        width: avatar.size + 2 * track.inset
        height: avatar.size + 2 * track.inset
        visible: avatar.levelRing
        shape: avatar.shape
        color: Qt.alpha(avatar.accent, 0.9)
        lineWidth: 3
        inset: 3
    }
    LevelArcPainter {
        anchors.centerIn: parent
        width: avatar.size + 16
        height: avatar.size + 16
        visible: avatar.levelRing
        progress: avatar.progress
        accent: avatar.accent
        size: avatar.size
    }
    AvatarRing8View {
        anchors.centerIn: parent
        ring: avatar.ring
        accent: avatar.accent
        size: avatar.size
    }
}
