import QtQuick
import Orvane.Kit

// A compact button of the alert screens: a symbol and a title on a tinted rounded shape.
ButtonBase {
    id: button

    property string symbol: ""
    property color fill: Qt.alpha(Theme.accent, 0.2)

    implicitHeight: 44
    padding: 6
    horizontalPadding: 8
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    opacity: button.enabled ? 1 : 0.5

    background: Rectangle {
        radius: 13
        color: button.down ? Qt.alpha(button.fill, 0.4) : button.fill
        FocusRing {
            visible: button.visualFocus
            innerRadius: 13
        }
    }
    contentItem: Row {
        spacing: 6

        Symbol {
            visible: button.symbol !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: button.symbol !== "" ? button.symbol : "circle.fill" // hidden without a symbol
            size: 14
            color: Theme.text
        }
        OText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: Theme.text
            font.pixelSize: TextStyles.caption
            font.bold: true
        }
    }
}
