import QtQuick
import Orvane.Kit

// The first cell of the picker's grid, which clears the browsed layer; marked while that layer is empty.
ButtonBase {
    id: tile

    required property bool selected

    implicitWidth: 96
    implicitHeight: 74 + 7 + 26
    scale: tile.pressed ? 0.94 : tile.selected ? 1.02 : 1
    Accessible.name: "None"

    Behavior on scale {
        enabled: !Motion.reduceMotion
        SpringAnimation {
            spring: 5
            damping: 0.4
        }
    }
    // The box alone, above the word.
    background: Rectangle {
        height: 74
        radius: 16
        color: Qt.alpha(Theme.surfaceMark, 0.04)
        border.width: tile.selected ? 2 : 1
        border.color: tile.selected ? Theme.accent : Qt.alpha(Theme.surfaceMark, 0.1)

        Symbol {
            anchors.centerIn: parent
            name: "slash.circle"
            size: 26
            color: Qt.alpha(Theme.text, 0.5)
        }
        FocusRing {
            visible: tile.visualFocus
            innerRadius: 16
        }
    }
    contentItem: Item {
        OText {
            y: 74 + 7
            width: parent.width
            text: "None"
            color: Qt.alpha(Theme.text, 0.7)
            font.pixelSize: 11
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
