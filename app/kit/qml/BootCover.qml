import QtQuick
import Orvane.Kit

// What a root lays over its content at launch: the splash while it runs, faded out when it ends and then
// gone, so that nothing of it is left drawing.
Loader {
    id: cover

    active: Boot.showing || cover.opacity > 0
    opacity: Boot.showing ? 1 : 0
    z: 1000
    // Named by its file, so that a launch without the splash never reads it.
    source: "qrc:/Orvane/Kit/qml/OrvaneBootAnimation.qml"

    Behavior on opacity {
        NumberAnimation {
            duration: 300
            easing.type: Easing.OutQuad
        }
    }
}
