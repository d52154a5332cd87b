import QtQuick
import Orvane.Kit

// A choice tile of the designer: chosen by touch, click, Space or Enter, with the focus ring while the
// keyboard is on it. Its content comes from the tile that uses it.
ButtonBase {
    id: tile

    property bool selected: false
    property real ringRadius: 10

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: tile.text
    Accessible.checkable: true
    Accessible.checked: tile.selected
    scale: tile.down ? 0.97 : 1

    // Clear, in the tile's corners, so that the mouse's wash and the focus ring follow its shape.
    background: Rectangle {
        color: "transparent"
        radius: tile.ringRadius

        FocusRing {
            visible: tile.visualFocus
            innerRadius: tile.ringRadius
        }
    }
}
