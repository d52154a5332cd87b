import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One line of a lab card: an optional accent symbol in a fixed column, the title with an optional detail
// under it, and the control the caller places at the trailing edge.
//
// Anchored rather than a row layout: a detail that wraps while the card first takes its width makes the
// line taller for a moment, and a row layout of this Qt version, shrunk back by its card, kept its parts
// placed for the taller line (the texts high, the control low).
Item {
    id: row

    required property string title
    property string detail: ""
    property string symbol: ""
    default property alias trailing: trailingSlot.data

    Layout.fillWidth: true
    Layout.topMargin: 10
    Layout.bottomMargin: 10
    implicitWidth: mark.width + texts.implicitWidth + trailingSlot.implicitWidth + 2 * 12
    implicitHeight: Math.max(texts.implicitHeight, trailingSlot.implicitHeight, mark.visible ? mark.height : 0)

    Item {
        id: mark

        objectName: row.objectName !== "" ? row.objectName + ".symbol" : ""
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        visible: row.symbol !== ""
        width: mark.visible ? 24 : 0
        height: 20

        Symbol {
            anchors.centerIn: parent
            name: row.symbol !== "" ? row.symbol : "circle.fill" // hidden without a symbol
            size: 17
            color: Theme.accent
        }
    }
    ColumnLayout {
        id: texts

        objectName: row.objectName !== "" ? row.objectName + ".texts" : ""
        anchors.left: mark.right
        anchors.right: trailingSlot.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: mark.visible ? 12 : 0
        anchors.rightMargin: 12
        spacing: 2

        OText {
            Layout.fillWidth: true
            text: row.title
            color: Theme.text
            font.pixelSize: TextStyles.subheadline
            font.weight: Font.DemiBold
            elide: Text.ElideRight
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
    RowLayout {
        id: trailingSlot

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
