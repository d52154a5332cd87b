import QtQuick
import QtQuick.Templates as T
import Orvane.Kit
import Orvane.Navigation

// A square action beside the title page's main button: one symbol on a panel.
ButtonBase {
    id: button

    required property string symbol
    property color tint: Theme.surfaceMark

    implicitWidth: 52
    implicitHeight: 52
    focusPolicy: Qt.StrongFocus // qmllint disable
    display: T.AbstractButton.IconOnly
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: Rectangle {
        radius: 18
        color: button.down ? Qt.alpha(Theme.accent, 0.2) : Theme.panel

        FocusRing {
            shown: button.visualFocus
            radius: 21
        }
    }
    contentItem: Item { // qmllint disable
        Symbol {
            anchors.centerIn: parent
            name: button.symbol
            size: 22
            color: button.tint
        }
    }
}
