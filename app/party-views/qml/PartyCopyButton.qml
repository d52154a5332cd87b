import QtQuick
import Orvane.Kit

// The round button that copies a room code to the clipboard, in the room and in the lobby of an invite.
// The caller names it (`text`) and copies on `clicked`.
ButtonBase {
    id: copy

    implicitWidth: 44
    implicitHeight: 44
    focusPolicy: Qt.StrongFocus

    background: Rectangle {
        radius: 22
        color: Qt.alpha(Theme.text, 0.08)

        FocusRing {
            visible: copy.visualFocus
            innerRadius: 22
        }
    }
    contentItem: Symbol {
        name: "doc.on.doc"
        size: 15
        color: Theme.accent
    }
}
