pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit

// A remote picture cut to rounded corners (half its size makes a circle; the picture comes cut to them),
// with a symbol in its place while it loads, when it fails and when there is no address.
Item {
    id: round

    // The picture's https address; empty for none.
    property string source
    property real radius: width / 2
    property string placeholder: "person.circle.fill"
    // The picture is asked for once its frame's size has settled, so a layout passing through several sizes
    // breaks off no transfer on its way.
    readonly property SettledSize requestSize: SettledSize {
        inputWidth: round.width
        inputHeight: round.height
    }

    Accessible.ignored: true

    Image {
        id: picture

        anchors.fill: parent
        visible: picture.status === Image.Ready
        // Asked for once the size it is asked at has settled, so that no request goes out at no size (the
        // lint of this version does not know the size type). Without an address the size is not read: the
        // image clears itself and tells of its size while the binding is still writing.
        source: round.source === "" ? "" : Cards.picture(round.source, picture.sourceSize.width, picture.sourceSize.height, round.radius, round.requestSize.width)
        sourceSize: Qt.size(round.requestSize.width * 2, round.requestSize.height * 2) // qmllint disable type
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: false
    }
    Symbol {
        anchors.centerIn: parent
        visible: !picture.visible
        name: round.placeholder
        size: Math.min(round.width, round.height) - 4
        color: Qt.alpha(Theme.text, 0.55)
    }
}
