pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One row of a form section: a title (with an optional symbol and detail line) on the leading side and
// the row's control on the trailing side; `stacked` puts a wide control (a segmented picker) under the
// title instead. Without a title the control takes the whole row.
Item {
    id: row

    property string title
    property string detail
    property string symbol
    property bool stacked: false
    default property alias accessory: trailing.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: content.implicitWidth + 32
    implicitHeight: Math.max(52, content.implicitHeight + (row.stacked ? 24 : 16))

    Rectangle {
        x: 16
        width: row.width - 16
        height: 1
        color: Qt.alpha(Theme.text, 0.08)
        visible: !row.Positioner.isFirstItem
    }
    GridLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        columns: row.stacked ? 1 : 3
        columnSpacing: 12
        rowSpacing: 10

        Loader {
            active: row.symbol !== "" && !row.stacked
            visible: active

            sourceComponent: Symbol {
                name: row.symbol
                size: 20
                color: Theme.accent
            }
        }
        ColumnLayout {
            visible: row.title !== ""
            Layout.fillWidth: true
            // The row's control dims itself when disabled.
            opacity: row.enabled ? 1 : 0.45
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

            Layout.fillWidth: row.title === "" || row.stacked
            spacing: 8
        }
    }
}
