pragma ComponentBehavior: Bound

import QtQuick
import Qt5Compat.GraphicalEffects

// The brand mark, clipped to a rounded square (or, with a radius of half its size, a circle).
Item {
    id: logo

    property real radius: 22

    Accessible.ignored: true

    Image {
        anchors.fill: parent
        source: "qrc:/orvane/logo/OrvaneLogo.svg"
        sourceSize: Qt.size(logo.width * 2, logo.height * 2) // qmllint disable
        smooth: true
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: shape
        }
    }
    Rectangle {
        id: shape

        anchors.fill: parent
        radius: logo.radius
        visible: false
    }
}
