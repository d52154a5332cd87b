import QtQuick
import QtQuick.Templates as T
import Orvane.Kit

// The player's round control: a symbol on a faint white disc with a thin rim, dimmed while disabled.
ButtonBase {
    id: button

    required property string symbol
    required property string label
    property real size: 40

    implicitWidth: button.size
    implicitHeight: button.size
    focusPolicy: Qt.StrongFocus
    display: T.AbstractButton.IconOnly
    Accessible.role: Accessible.Button
    Accessible.name: button.label

    background: Rectangle {
        radius: width / 2
        color: Qt.rgba(1, 1, 1, !button.enabled ? 0.04 : button.down ? 0.2 : button.hovered ? 0.15 : 0.1)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.1)

        FocusRing {
            innerRadius: parent.width / 2
            visible: button.visualFocus
        }
    }
    contentItem: Symbol {
        name: button.symbol
        size: Math.round(button.size * 0.5)
        color: Qt.rgba(1, 1, 1, button.enabled ? 0.95 : 0.3)
    }
    scale: button.down ? 0.92 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 120
        }
    }
}
