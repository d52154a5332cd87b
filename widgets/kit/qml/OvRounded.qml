pragma ComponentBehavior: Bound

import QtQuick
import Qt5Compat.GraphicalEffects

// Its content cut to a rounded rectangle of `radius`; with no radius it is drawn as it stands.
Item {
    id: rounded

    property real radius: 0
    default property alias content: holder.data
    readonly property Item mask: shape

    Item {
        id: holder

        anchors.fill: parent
        layer.enabled: rounded.radius > 0
        layer.effect: OpacityMask {
            maskSource: rounded.mask
        }
    }
    Rectangle {
        id: shape

        anchors.fill: parent
        radius: rounded.radius
        // Drawn only into its own layer, which the mask reads.
        layer.enabled: rounded.radius > 0
        visible: false
    }
}
