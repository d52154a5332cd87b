import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One button of the phone tab bar: a symbol over its title; the highlighted one in the accent with a glow.
ButtonBase {
    id: button

    required property string label
    required property string glyph
    required property bool highlighted
    required property bool selected

    Accessible.role: Accessible.PageTab
    Accessible.name: button.label
    Accessible.selected: button.selected

    background: Rectangle {
        color: "transparent"
        radius: 12
        border.width: button.visualFocus ? 2 : 0
        border.color: Theme.accent
    }
    contentItem: ColumnLayout {
        spacing: 4

        Symbol {
            Layout.fillWidth: true
            Layout.preferredHeight: 23
            name: button.glyph
            size: 22
            color: button.highlighted ? Theme.accent : Qt.alpha(Theme.text, 0.55)
        }
        OText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: button.label
            color: button.highlighted ? Theme.accent : Qt.alpha(Theme.text, 0.55)
            font.pixelSize: 10
            font.weight: button.highlighted ? Font.Bold : Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
        }
    }
}
