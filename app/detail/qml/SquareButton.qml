import QtQuick
import QtQuick.Templates as T
import Orvane.Kit

// A square action beside the title page's main button: one symbol on a panel.
ButtonBase {
    id: button

    required property string symbol
    property color tint: Theme.surfaceMark

    implicitWidth: 52
    implicitHeight: 52
    focusPolicy: Qt.StrongFocus
    display: T.AbstractButton.IconOnly
    Accessible.role: Accessible.Button
    Accessible.name: button.text

    background: Rectangle {
        radius: 18
        color: button.down ? Qt.alpha(Theme.accent, 0.2) : Theme.panel

        FocusRing {
            visible: button.visualFocus
            innerRadius: 18
        }
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: button.symbol
            size: 22
            color: button.tint
        }
    }
}
