import QtQuick
import Orvane.Kit

// One symbol of the app by name ("play.fill"), drawn from the icon font.
Text {
    id: symbol

    required property string name
    property real size: 20

    text: Symbols.glyph(symbol.name)
    textFormat: Text.PlainText
    font.family: Symbols.family
    font.pixelSize: symbol.size
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
    Accessible.ignored: true
}
