pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit

// A remote picture filling its frame (cut, not letterboxed), asked for once the frame's size has settled, so
// that a layout passing through several sizes asks for none of them on its way. A radius cuts its corners
// round: the picture comes cut to them. A picture that could not be had comes as an empty one and draws
// nothing; it is asked for again each time the picture shows again (its card back in sight, its page shown
// again), so that a failure on the way is not kept for the life of the card.
Image {
    id: picture

    // The picture's https address; empty for none.
    property string address
    property real radius: 0
    // The pixels asked for per pixel of the frame.
    property real density: 1
    // Whether the picture is on screen: not while it loads, without an address, nor when it came empty.
    readonly property bool drawn: picture.status === Image.Ready && picture.implicitWidth > 0
    // Counts the times an empty picture was asked for again.
    property int attempt: 0
    readonly property SettledSize requestSize: SettledSize {
        inputWidth: picture.width
        inputHeight: picture.height
    }

    onAddressChanged: picture.attempt = 0
    onVisibleChanged: if (picture.visible && picture.address !== "" && picture.status === Image.Ready && picture.implicitWidth === 0) picture.attempt += 1

    // Asked for once the size it is asked at has settled, so that no request goes out at no size (the lint of
    // this version does not know the size type). Without an address the size is not read: the image clears
    // itself and tells of its size while the binding is still writing.
    source: picture.address === "" ? "" : Cards.picture(picture.address, picture.sourceSize.width, picture.sourceSize.height, picture.radius, picture.requestSize.width, picture.attempt)
    sourceSize: Qt.size(picture.requestSize.width * picture.density, picture.requestSize.height * picture.density) // qmllint disable type
    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    cache: false
}
