import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.LabKit
import Orvane.LabScreens

// One probe of the Service Health room: its status dot, its name over its path or failure, and its status
// code over its time; a thin line under it.
ColumnLayout {
    id: row

    required property string probeId
    required property string name
    required property string detail
    required property string status
    required property string time
    required property int tone
    required property string accessibleName
    required property color dotColor

    objectName: "health.probe." + row.probeId
    spacing: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: row.accessibleName

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        spacing: 10

        Rectangle {
            objectName: row.objectName + ".dot"
            Layout.preferredWidth: 8
            Layout.preferredHeight: 8
            radius: 4
            color: row.dotColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            OText {
                Layout.fillWidth: true
                text: row.name
                color: Theme.text
                font.pixelSize: TextStyles.subheadline
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            OText {
                objectName: row.objectName + ".detail"
                Layout.fillWidth: true
                text: row.detail
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.caption
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        ColumnLayout {
            Layout.leftMargin: 6
            spacing: 2

            OText {
                objectName: row.objectName + ".status"
                Layout.alignment: Qt.AlignRight
                text: row.status
                color: row.tone === HealthScreen.Pass ? Theme.secondary : Qt.alpha(Theme.text, 0.5)
                font.family: "monospace"
                font.pixelSize: TextStyles.subheadline
                font.bold: true
            }
            OText {
                Layout.alignment: Qt.AlignRight
                text: row.time
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.caption
            }
        }
    }
    LabDivider {}
}
