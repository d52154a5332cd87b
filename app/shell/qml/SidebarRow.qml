import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// One section of the pad sidebar.
Basic.AbstractButton {
    id: row

    required property string rawValue
    required property string label
    required property string symbol
    required property bool selected

    implicitHeight: 46
    objectName: "sidebar." + row.rawValue
    Accessible.role: Accessible.PageTab
    Accessible.name: row.label
    Accessible.selected: row.selected

    background: Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        radius: 10
        color: row.selected ? Qt.alpha(Theme.accent, 0.22) : "transparent"
        border.width: row.visualFocus ? 2 : 0
        border.color: Theme.accent
    }
    contentItem: RowLayout {
        spacing: 12

        Symbol {
            Layout.leftMargin: 22
            Layout.preferredWidth: 24
            name: row.symbol
            size: 20
            color: row.selected ? Theme.accent : Theme.secondary
        }
        OText {
            Layout.fillWidth: true
            text: row.label
            color: Theme.text
            font.pixelSize: TextStyles.body
            font.weight: row.selected ? Font.DemiBold : Font.Normal
        }
    }
}
