import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.LabKit

// A group of the stored settings as a button: its title, key count and size. Pressing it asks to clear
// the group.
ButtonBase {
    id: row

    required property string name
    required property string title
    required property string detail
    required property string size

    signal chosen(string name)

    objectName: "storage.bucket." + row.name
    Layout.fillWidth: true
    implicitHeight: content.implicitHeight + 20 // the row's own margins, which only a layout applies
    focusPolicy: Qt.StrongFocus
    text: row.title
    Accessible.role: Accessible.Button
    Accessible.name: row.title
    Accessible.description: row.detail + ", " + row.size
    onClicked: row.chosen(row.name)

    background: Rectangle {
        radius: 8
        color: row.down ? Qt.alpha(Theme.text, 0.08) : "transparent"

        FocusRing {
            visible: row.visualFocus
            innerRadius: 8
        }
    }
    LabRow {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        title: row.title
        detail: row.detail
        symbol: "shippingbox.fill"

        OText {
            objectName: row.objectName + ".size"
            text: row.size
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.footnote
            font.bold: true
        }
    }
}
