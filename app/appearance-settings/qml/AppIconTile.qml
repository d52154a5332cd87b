import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One app icon of the picker: its picture, outlined in the accent and checked when it is the one shown.
ButtonBase {
    id: tile

    required property string rawValue
    required property string displayName
    required property url source
    required property bool selected
    required property string accessibleName

    objectName: "appicon." + tile.rawValue
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: tile.accessibleName
    Accessible.checkable: true
    Accessible.checked: tile.selected

    contentItem: Item {}
    background: Item {}

    ColumnLayout {
        id: column

        width: tile.width
        spacing: 6

        Item {
            Layout.preferredWidth: 62
            Layout.preferredHeight: 62
            Layout.leftMargin: (tile.width - 62) / 2
            scale: tile.pressed ? 0.94 : 1

            Image {
                anchors.fill: parent
                source: tile.source
                sourceSize: Qt.size(124, 124) // qmllint disable type
                fillMode: Image.PreserveAspectFit
            }
            Rectangle {
                anchors.fill: parent
                radius: 14
                color: "transparent"
                border.width: tile.selected ? 2.5 : 1
                border.color: tile.selected ? Theme.accent : Qt.alpha(Theme.text, 0.18)
            }
            Rectangle {
                visible: tile.selected
                x: parent.width - width / 2 - 4
                y: parent.height - height / 2 - 4
                width: 18
                height: 18
                radius: 9
                color: Theme.accent
                border.width: 2
                border.color: Theme.panel

                Symbol {
                    anchors.centerIn: parent
                    name: "checkmark"
                    size: 12
                    font.bold: true
                    color: Theme.text
                }
            }
            FocusRing {
                visible: tile.visualFocus
                innerRadius: 14
            }
        }
        OText {
            Layout.fillWidth: true
            text: tile.displayName
            horizontalAlignment: Text.AlignHCenter
            color: tile.selected ? Theme.text : Qt.alpha(Theme.text, 0.6)
            font.pixelSize: 10
            font.weight: Font.DemiBold
        }
    }
}
