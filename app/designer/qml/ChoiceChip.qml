import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A genre or badge chip: its name (after a symbol, for badges) on a capsule, in the accent while chosen.
DesignerTile {
    id: chip

    required property string title
    required property color accent
    property string symbol: ""

    text: chip.title
    implicitHeight: 32
    ringRadius: 16

    contentItem: Rectangle { // qmllint disable
        radius: height / 2
        color: chip.selected ? Qt.alpha(chip.accent, 0.2) : Qt.alpha(Theme.surfaceMark, 0.06)

        RowLayout {
            id: row

            anchors.centerIn: parent
            width: Math.min(row.implicitWidth, parent.width - 12)
            spacing: 6

            Symbol {
                visible: chip.symbol !== ""
                name: chip.symbol !== "" ? chip.symbol : "circle.fill"
                size: 12
                font.bold: true
                color: chip.selected ? chip.accent : Qt.alpha(Theme.text, 0.6)
            }
            OText {
                Layout.fillWidth: true
                text: chip.title
                color: chip.selected ? chip.accent : Qt.alpha(Theme.text, 0.6)
                font.pixelSize: 11
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
