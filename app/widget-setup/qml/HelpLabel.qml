import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A section's leading line: a symbol and a text, both in one colour.
Item {
    id: label

    required property string symbol
    required property string text
    property color color: Theme.accent

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(44, line.implicitHeight + 16)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    RowLayout {
        id: line

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Symbol {
            Layout.preferredWidth: 22
            name: label.symbol
            size: 17
            color: label.color
        }
        OText {
            Layout.fillWidth: true
            text: label.text
            color: label.color
            font.pixelSize: TextStyles.subheadline
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
    }
}
