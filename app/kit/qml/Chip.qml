import QtQuick
import Orvane.Kit

// The kit's chip: a capsule with an optional symbol and its text, for a quick action or a choice. While
// `selected` it takes its selected colours, otherwise its idle ones; by default both are tints of `tint`.
// A screen picks its look with these colours, the button's own `font`, `padding` and `spacing`.
ButtonBase {
    id: chip

    property string symbol: ""
    property real symbolSize: 10
    property bool boldSymbol: false
    property bool selected: false
    property color tint: Theme.accent
    property color selectedFill: Qt.alpha(chip.tint, 0.2)
    property color selectedInk: chip.tint
    property color idleFill: Qt.alpha(chip.tint, chip.down ? 0.28 : 0.16)
    property color idleInk: chip.tint
    readonly property color ink: chip.selected ? chip.selectedInk : chip.idleInk

    implicitHeight: Math.max(30, implicitContentHeight + 10)
    horizontalPadding: 10
    spacing: 5
    font.family: "Inter"
    font.pixelSize: 11
    font.weight: Font.Bold
    opacity: chip.enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: chip.text
    Accessible.checked: chip.selected

    background: Rectangle {
        radius: height / 2
        color: chip.selected ? chip.selectedFill : chip.idleFill

        FocusRing {
            visible: chip.visualFocus
            innerRadius: parent.height / 2
        }
    }
    contentItem: Item {
        // From the parts' own sizes, so that the label can give way when the chip is narrower.
        implicitWidth: (mark.visible ? mark.implicitWidth + row.spacing : 0) + label.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: chip.spacing

            Symbol {
                id: mark

                visible: chip.symbol !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: chip.symbol !== "" ? chip.symbol : "circle.fill" // hidden without a symbol
                size: chip.symbolSize
                font.bold: chip.boldSymbol
                color: chip.ink
            }
            OText {
                id: label

                // As wide as its text, or as the chip leaves it.
                width: Math.min(implicitWidth, chip.availableWidth - (mark.visible ? mark.width + row.spacing : 0))
                anchors.verticalCenter: parent.verticalCenter
                text: chip.text
                color: chip.ink
                font.pixelSize: chip.font.pixelSize
                font.weight: chip.font.weight
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
