import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One section of the pad sidebar.
ButtonBase {
    id: row

    required property string rawValue
    required property string label
    required property string symbol
    required property bool selected
    // The count beside the label, or empty.
    required property string badge

    implicitHeight: 46
    objectName: "sidebar." + row.rawValue
    Accessible.role: Accessible.PageTab
    Accessible.name: row.label
    Accessible.selected: row.selected

    TextMetrics {
        id: countMetrics

        text: row.badge
        font.family: "Inter"
        font.pixelSize: 11
        font.bold: true
    }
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
        Rectangle {
            objectName: "sidebar.badge." + row.rawValue
            Layout.rightMargin: 22
            visible: row.badge !== ""
            implicitWidth: countMetrics.advanceWidth + 14
            implicitHeight: countMetrics.height + 4
            radius: height / 2
            color: Qt.alpha(Theme.accent, 0.25)
            Accessible.role: Accessible.StaticText
            Accessible.name: row.badge

            OText {
                anchors.centerIn: parent
                text: row.badge
                color: Theme.text
                font.pixelSize: 11
                font.bold: true
            }
        }
    }
}
