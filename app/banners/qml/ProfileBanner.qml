import QtQuick
import Orvane.Kit
import Orvane.Banners

// A profile's banner text across the width and height it is given, clipped to that rectangle: a preset
// (its looping decoration when it has one), an inline photo, a picture on the service, or the palette's
// fallback gradient. Callers set the height.
Item {
    id: banner

    // The banner text as the account holds it: "preset:<id>", a "data:image/" photo, an address, or "".
    required property string raw
    // Corners cut round to this radius; 0 keeps the rectangle.
    property real radius: 0

    clip: true
    Accessible.role: Accessible.Graphic
    Accessible.name: painter.accessibleLabel

    BannerPainter {
        id: painter

        anchors.fill: parent
        raw: banner.raw
        radius: banner.radius
    }
    AnimeArtwork {
        anchors.fill: parent
        visible: painter.remote !== ""
        source: painter.remote
        radius: banner.radius
    }
}
