import QtQuick
import Orvane.Kit

// A button of the picker's bottom bar: a text, with a symbol before it, on a rounded rectangle.
ButtonBase {
    id: action

    property string symbol
    property color ink: Theme.text
    property color fill: Qt.alpha(Theme.surfaceMark, 0.1)

    implicitHeight: 42
    horizontalPadding: 14

    background: Rectangle {
        radius: 12
        color: action.fill

        FocusRing {
            visible: action.visualFocus
            innerRadius: 12
        }
    }
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 6

            Symbol {
                visible: action.symbol !== ""
                name: action.symbol !== "" ? action.symbol : "circle.fill" // hidden without a symbol
                size: 14
                color: action.ink
                anchors.verticalCenter: parent.verticalCenter
            }
            OText {
                text: action.text
                color: action.ink
                font.pixelSize: 13
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
