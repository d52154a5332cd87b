import QtQuick
import QtQuick.Layouts
import Orvane.Widgets.Kit

// A score in mint, with a star before it when `starSize` is set.
RowLayout {
    id: score

    required property string text
    property real starSize: 0
    property real pixelSize: 9

    spacing: 3

    OvSymbol {
        visible: score.starSize > 0
        name: "star.fill"
        size: score.starSize
        color: OvKit.mint
    }
    OvText {
        text: score.text
        color: OvKit.mint
        font.pointSize: OvKit.points(score.pixelSize)
        font.weight: Font.ExtraBold
        Accessible.ignored: true
    }
}
