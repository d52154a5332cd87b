import QtQuick
import Orvane.Widgets.Kit

// A cover filling its frame (cut, not letterboxed), or, without a usable picture, a gradient in the item's
// accent with a faint symbol; cut to its corner radius and edged with a fine light line.
OvRounded {
    id: artwork

    // An image source of the kit's pictures; empty for none.
    property string picture
    // The packed accent 0xRRGGBB, or -1 for none.
    property int rgb: -1
    property real cornerRadius: 0
    property string symbol: "play.rectangle"

    radius: artwork.cornerRadius
    Accessible.ignored: true

    OvDiagonal {
        anchors.fill: parent
        visible: cover.status !== Image.Ready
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
        source: artwork.picture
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
