pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit

// A remote picture cut to rounded corners (half its size makes a circle; the picture comes cut to them),
// with a symbol in its place while it loads, when it fails and when there is no address. A picture that came
// empty is asked for again each time the artwork shows again.
Item {
    id: round

    // The picture's https address; empty for none.
    property string source
    property real radius: width / 2
    property string placeholder: "person.circle.fill"

    Accessible.ignored: true

    RemotePicture {
        id: picture

        anchors.fill: parent
        address: round.source
        radius: round.radius
        density: 2
    }
    Symbol {
        anchors.centerIn: parent
        visible: !picture.drawn
        name: round.placeholder
        size: Math.min(round.width, round.height) - 4
        color: Qt.alpha(Theme.text, 0.55)
    }
}
