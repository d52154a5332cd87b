import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One row of a form section: a title (with an optional symbol and detail line) on the leading side and
// the row's control on the trailing side. Without a title the control takes the whole row.
Item {
    id: row

    property string title
    property string detail
    property string symbol
    default property alias accessory: trailing.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: content.implicitWidth + 32
    implicitHeight: Math.max(52, content.implicitHeight + 16)
    opacity: row.enabled ? 1 : 0.45

    Rectangle {
        x: 16
        width: row.width - 16
        height: 1
        color: Qt.alpha(Theme.text, 0.08)
        visible: !row.Positioner.isFirstItem
    }
    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Symbol {
            visible: row.symbol !== ""
            name: row.symbol
            size: 20
            color: Theme.accent
        }
        ColumnLayout {
            visible: row.title !== ""
            Layout.fillWidth: true
            spacing: 2

            OText {
                Layout.fillWidth: true
                text: row.title
                color: Theme.text
                font.pixelSize: TextStyles.body
                wrapMode: Text.Wrap
            }
            OText {
                Layout.fillWidth: true
                visible: row.detail !== ""
                text: row.detail
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.footnote
                wrapMode: Text.Wrap
            }
        }
        RowLayout {
            id: trailing

            Layout.fillWidth: row.title === ""
            spacing: 8
        }
    }
}
