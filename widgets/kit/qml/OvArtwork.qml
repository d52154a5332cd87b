import QtQuick
import Orvane.Widgets.Kit

// A cover filling its frame (cut, not letterboxed), or, without a usable picture, a gradient in the item's
// accent with a faint symbol; rounded to its corner radius and edged with a fine light line. The cover is
// decoded at the size shown, and the kit's own thumbnails come with their corners already cut, so that no
// offscreen layer is kept to round them.
Item {
    id: artwork

    // An image source of the kit's pictures; empty for none.
    property string picture
    // The packed accent 0xRRGGBB, or -1 for none.
    property int rgb: -1
    property real cornerRadius: 0
    property string symbol: "play.rectangle"

    Accessible.ignored: true

    OvDiagonal {
        anchors.fill: parent
        visible: cover.status !== Image.Ready
        radius: artwork.cornerRadius
        start: OvKit.placeholderTint(artwork.rgb)
        middle: OvKit.indigo
        end: Qt.rgba(0, 0, 0, 0.85)

        OvSymbol {
            anchors.centerIn: parent
            name: artwork.symbol
            size: 24
            color: Qt.rgba(1, 1, 1, 0.22)
        }
    }
    Image {
        id: cover

        anchors.fill: parent
        // Nothing is asked for before the layout has given the cover its size, nor while the cover is in a
        // family's layout that is not shown.
        source: artwork.visible && artwork.width > 0 && artwork.height > 0 && artwork.picture !== ""
            ? OvKit.coverSource(artwork.picture, artwork.cornerRadius, artwork.width) : ""
        sourceSize.width: artwork.width
        sourceSize.height: artwork.height
        fillMode: Image.PreserveAspectCrop
        cache: false
        smooth: true
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: artwork.cornerRadius
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.1)
    }
}
