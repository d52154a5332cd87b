import QtQuick
import Orvane.Banners

// One preset drawn on its own, as a picker's tile shows it: its gradient with its looping decoration, or
// the plain gradient of a still preset. It fills the frame it is given.
Item {
    id: preview

    // The id of one of the presets of `Banners.presets`.
    required property string presetId
    // Corners cut round to this radius, as a tile shows it; 0 keeps the rectangle.
    property real radius: 0

    clip: true
    Accessible.role: Accessible.Graphic
    Accessible.name: painter.accessibleLabel

    BannerPainter {
        id: painter

        anchors.fill: parent
        raw: Banners.presetBanner(preview.presetId)
        sparkles: false
        radius: preview.radius
    }
}
