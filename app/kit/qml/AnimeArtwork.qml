pragma ComponentBehavior: Bound

import QtQuick
import Qt5Compat.GraphicalEffects
import Orvane.Kit

// The cover of a title, filling its frame (cut, not letterboxed), with a placeholder while it loads, when
// it has no address and when it fails. A radius cuts its corners round.
Item {
    id: artwork

    // The picture's https address; empty for none.
    property string source
    property real radius: 0
    readonly property Item cornerMask: corners
    // The picture is asked for at the frame's size once its layout has settled.
    readonly property SettledSize requestSize: SettledSize {
        inputWidth: artwork.width
        inputHeight: artwork.height
    }

    clip: true
    Accessible.ignored: true
    // Only a picture needs the mask; the placeholder is a rectangle that rounds its own corners. A screen
    // of covers that have not arrived yet (every cover on a first frame) draws no offscreen layers.
    layer.enabled: artwork.radius > 0 && picture.status === Image.Ready
    layer.effect: OpacityMask {
        maskSource: artwork.cornerMask
    }

    Rectangle {
        id: corners

        anchors.fill: parent
        radius: artwork.radius
        visible: false
    }

    Rectangle {
        anchors.fill: parent
        visible: picture.status !== Image.Ready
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
    Image {
        id: picture

        anchors.fill: parent
        source: artwork.source === "" || artwork.requestSize.width <= 0 || artwork.requestSize.height <= 0 ? "" : "image://remote/" + encodeURIComponent(artwork.source)
        sourceSize: Qt.size(artwork.requestSize.width, artwork.requestSize.height) // qmllint disable
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: false
    }
}
