pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit

// The cover of a title, filling its frame (cut, not letterboxed), with a placeholder while it loads, when
// it has no address and when it fails. A radius cuts its corners round: the picture comes cut to them. A
// cover that came empty is asked for again each time the artwork shows again (its card back in sight, its
// page shown again).
Item {
    id: artwork

    // The picture's https address; empty for none.
    property string source
    property real radius: 0

    clip: true
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        // Also over a picture that could not be had, which comes as an empty one.
        visible: !picture.drawn
        radius: artwork.radius
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop {
                position: 0
                color: Qt.alpha(StandardColors.purple, 0.22)
            }
            GradientStop {
                position: 1
                color: Theme.panel
            }
        }

        Symbol {
            anchors.centerIn: parent
            name: "play.rectangle"
            size: 22
            color: Qt.alpha(Theme.text, 0.25)
        }
    }
    RemotePicture {
        id: picture

        anchors.fill: parent
        address: artwork.source
        radius: artwork.radius
    }
}
