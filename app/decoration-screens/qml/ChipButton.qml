import QtQuick
import Orvane.Kit
import Orvane.Navigation

// A capsule chip with a symbol and a title: dark content on a light capsule while `selected`, faint
// content on a faint capsule otherwise. `fill` and `ink` override the two colours.
Rectangle {
    id: chip

    required property string title
    property string symbol
    property bool selected: false
    property real titleSize: 12
    property real symbolSize: 10
    property color ink: chip.selected ? StandardColors.black : Qt.alpha(Theme.surfaceMark, 0.8)
    property color fill: chip.selected ? StandardColors.white : Qt.alpha(Theme.surfaceMark, 0.08)

    signal activated

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 34
    radius: height / 2
    color: chip.fill
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: chip.title
    Accessible.checked: chip.selected
    Keys.onReturnPressed: chip.activated()
    Keys.onSpacePressed: chip.activated()

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 5

        Symbol {
            visible: chip.symbol !== ""
            name: chip.symbol !== "" ? chip.symbol : "circle.fill" // hidden without a symbol
            size: chip.symbolSize
            color: chip.ink
            anchors.verticalCenter: parent.verticalCenter
        }
        OText {
            text: chip.title
            color: chip.ink
            font.pixelSize: Math.round(chip.titleSize)
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    FocusRing {
        shown: chip.activeFocus
        radius: chip.radius
    }
    TapHandler {
        onTapped: chip.activated()
    }
}
