import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// The model's error beside a warning sign, in orange.
RowLayout {
    id: line

    property string text
    property int fontSize: TextStyles.caption

    spacing: 6

    Symbol {
        Layout.alignment: Qt.AlignTop
        name: "exclamationmark.triangle.fill"
        size: line.fontSize
        color: StandardColors.orange
    }
    OText {
        Layout.fillWidth: true
        text: line.text
        color: StandardColors.orange
        font.pixelSize: line.fontSize
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
