import QtQuick
import Orvane.Kit

// A button of the call room and the voice note: what it shows goes inside, and gives a little under the
// finger with the kit's liquid press.
ButtonBase {
    id: control

    default property alias face: press.data

    focusPolicy: Qt.StrongFocus
    padding: 0
    opacity: control.enabled ? 1 : 0.55
    background: null
    contentItem: LiquidPress {
        id: press

        pressed: control.down
    }

    FocusRing {
        innerRadius: Math.min(control.width, control.height) / 2
        visible: control.visualFocus
    }
}
