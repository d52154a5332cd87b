import QtQuick
import Orvane.Kit

// The first cell of the picker's grid, which clears the browsed layer; marked while that layer is empty.
Item {
    id: tile

    required property bool selected

    signal activated

    implicitWidth: 96
    implicitHeight: 74 + 7 + 26
    activeFocusOnTab: true
    scale: press.pressed ? 0.94 : tile.selected ? 1.02 : 1
    Accessible.role: Accessible.Button
    Accessible.name: "None"
    Keys.onReturnPressed: tile.activated()
    Keys.onEnterPressed: tile.activated()
    Keys.onSpacePressed: tile.activated()
    Accessible.onPressAction: tile.activated()

    Behavior on scale {
        enabled: !Motion.reduceMotion
        SpringAnimation {
            spring: 5
            damping: 0.4
        }
    }
    Rectangle {
        id: box

        width: parent.width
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
            visible: tile.activeFocus
            innerRadius: box.radius
        }
    }
    OText {
        anchors.top: box.bottom
        anchors.topMargin: 7
        width: parent.width
        text: "None"
        color: Qt.alpha(Theme.text, 0.7)
        font.pixelSize: 11
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
    }
    TapHandler {
        id: press

        onTapped: tile.activated()
    }
}
