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
    // The picture is asked for at the frame's size once its layout has settled.
    readonly property SettledSize requestSize: SettledSize {
        inputWidth: artwork.width
        inputHeight: artwork.height
    }

    // Counts the times an empty cover was asked for again.
    property int attempt: 0

    clip: true
    Accessible.ignored: true
    onSourceChanged: artwork.attempt = 0
    onVisibleChanged: if (artwork.visible && artwork.source !== "" && picture.status === Image.Ready && picture.implicitWidth === 0) artwork.attempt += 1

    Rectangle {
        anchors.fill: parent
        // Also over a picture that could not be had, which comes as an empty one.
        visible: picture.status !== Image.Ready || picture.implicitWidth === 0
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
        // Asked for once the size it is asked at has settled, so that no request goes out at no size (the
        // lint of this version does not know the size type). Without an address the size is not read: the
        // image clears itself and tells of its size while the binding is still writing.
        source: artwork.source === "" ? "" : Cards.picture(artwork.source, picture.sourceSize.width, picture.sourceSize.height, artwork.radius, artwork.requestSize.width, artwork.attempt)
        sourceSize: Qt.size(artwork.requestSize.width, artwork.requestSize.height) // qmllint disable type
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: false
    }
}
