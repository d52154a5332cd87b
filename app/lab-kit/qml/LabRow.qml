import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One line of a lab card: an optional accent symbol in a fixed column, the title with an optional detail
// under it, and the control the caller places at the trailing edge.
RowLayout {
    id: row

    required property string title
    property string detail: ""
    property string symbol: ""
    default property alias trailing: trailingSlot.data

    Layout.fillWidth: true
    Layout.topMargin: 10
    Layout.bottomMargin: 10
    spacing: 12

    Item {
        visible: row.symbol !== ""
        Layout.preferredWidth: 24
        Layout.preferredHeight: 20

        Symbol {
            anchors.centerIn: parent
            name: row.symbol !== "" ? row.symbol : "circle.fill" // hidden without a symbol
            size: 17
            color: Theme.accent
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        OText {
            Layout.fillWidth: true
            text: row.title
            color: Theme.text
            font.pixelSize: TextStyles.subheadline
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        OText {
            objectName: row.objectName !== "" ? row.objectName + ".detail" : ""
            visible: row.detail !== ""
            Layout.fillWidth: true
            text: row.detail
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.footnote
            wrapMode: Text.Wrap
        }
    }
    Row {
        id: trailingSlot

        Layout.alignment: Qt.AlignVCenter
        spacing: 8
    }
}
