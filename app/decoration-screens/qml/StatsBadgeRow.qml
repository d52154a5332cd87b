import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One badge of the statistics: its symbol, name and rule, with its progress towards the rule.
Rectangle {
    id: row

    required property string badgeId
    required property string name
    required property string detail
    required property string icon
    required property real progress

    objectName: "badge.row." + row.badgeId
    implicitHeight: 64
    radius: 14
    color: Theme.panel
    Accessible.role: Accessible.StaticText
    Accessible.name: row.name + ", " + row.detail

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Symbol {
            name: row.icon
            size: 22
            color: row.progress >= 1 ? StandardColors.yellow : Qt.alpha(Theme.text, 0.5)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            OText {
                Layout.fillWidth: true
                text: row.name
                color: Theme.text
                font.pixelSize: 13
                font.bold: true
            }
            OText {
                Layout.fillWidth: true
                text: row.detail
                color: Qt.alpha(Theme.text, 0.6)
                font.pixelSize: 11
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 4
                radius: 2
                color: Qt.rgba(1, 1, 1, 0.08)

                Rectangle {
                    width: parent.width * row.progress
                    height: parent.height
                    radius: 2
                    color: Theme.accent
                }
            }
        }
    }
}
