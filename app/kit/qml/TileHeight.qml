import QtQuick

// The height a cover card takes at a width when its title fills all three lines, so that the cards of a
// row or a grid share one height.
QtObject {
    id: metrics

    required property real tileWidth

    readonly property FontMetrics titleFont: FontMetrics {
        font.family: "Inter"
        font.pixelSize: 12
        font.bold: true
    }
    readonly property FontMetrics formatFont: FontMetrics {
        font.family: "Inter"
        font.pixelSize: 10
    }
    readonly property real value: Math.round(metrics.tileWidth / 0.68) + 7 + Math.ceil(metrics.titleFont.height * 3)
                                  + 7 + Math.ceil(metrics.formatFont.height)
}
