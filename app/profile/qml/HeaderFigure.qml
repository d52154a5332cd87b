import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One small figure of the header: a tinted symbol over the number and its caption.
ColumnLayout {
    id: figure

    required property string symbol
    required property string value
    required property string label
    required property color tint

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: figure.value + " " + figure.label

    Symbol {
        Layout.alignment: Qt.AlignHCenter // qmllint disable
        name: figure.symbol
        size: 18
        color: figure.tint
    }
    OText {
        Layout.alignment: Qt.AlignHCenter // qmllint disable
        text: figure.value
        color: Theme.text
        font.pixelSize: TextStyles.headline
        font.weight: Font.Bold
    }
    OText {
        Layout.alignment: Qt.AlignHCenter // qmllint disable
        text: figure.label
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.caption - 1
    }
}
