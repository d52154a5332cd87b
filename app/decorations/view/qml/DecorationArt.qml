import QtQuick
import Orvane.DecorationViews

// One decoration drawn in a square of `size`, centred; rings, rays and glows reach beyond it unclipped.
// Still unless `animated`, and still whenever motion is reduced or the card tilt is off.
Item {
    id: art

    required property string decorationId
    property real size: Math.min(art.width, art.height)
    property bool animated: false

    implicitWidth: art.size
    implicitHeight: art.size
    Accessible.ignored: true

    DecorationPainter {
        anchors.centerIn: parent
        width: art.size * DecorationViews.artExtent
        height: width
        decorationId: art.decorationId
        drawSize: art.size
        animated: art.animated
    }
}
