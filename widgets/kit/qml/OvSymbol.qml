import QtQuick
import Orvane.Widgets.Kit

// One symbol by name ("play.fill"), drawn from the icon font; never read by assistive tools.
Text {
    id: symbol

    required property string name
    property real size: 13

    text: OvKit.glyph(symbol.name)
    textFormat: Text.PlainText
    font.family: OvKit.symbolFamily
    font.pointSize: OvKit.points(symbol.size)
    color: "white"
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
