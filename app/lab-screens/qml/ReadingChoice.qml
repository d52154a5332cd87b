import QtQuick
import Orvane.Kit

// One chip of the room's typeface and canvas rows: a rounded tile holding what the caller places in it,
// filled and outlined in the accent colour while it is the stored choice. `text` names it for assistive
// tools, which hear whether it is chosen.
ButtonBase {
    id: chip

    property bool selected: false
    property bool outlined: true
    property color selectedFill: Qt.alpha(Theme.accent, 0.24)
    property color idleFill: "transparent"
    default property alias content: holder.data

    implicitHeight: 52
    focusPolicy: Qt.StrongFocus
    Accessible.checkable: true
    Accessible.checked: chip.selected

    background: Rectangle {
        radius: 12
        color: chip.selected ? chip.selectedFill : chip.idleFill
        border.color: Theme.accent
        border.width: chip.selected && chip.outlined ? 1.5 : 0

        FocusRing {
            visible: chip.visualFocus
        }
    }
    contentItem: Item {
        id: holder
    }
}
