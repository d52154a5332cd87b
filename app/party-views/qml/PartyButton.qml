import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A button of the party screen: an optional symbol and a label on its own fill, named for assistive
// tools by its label, and dimmed while it is disabled.
ButtonBase {
    id: button

    property string symbol
    property color fill: "transparent"
    // The fill runs from `fill` on the leading side to this on the trailing one.
    property color fillEnd: button.fill
    property color ink: Theme.text
    property real radius: 14
    property int fontSize: 15

    implicitHeight: 52
    leftPadding: 18
    rightPadding: 18
    focusPolicy: Qt.StrongFocus
    opacity: button.enabled ? 1 : 0.45
    Accessible.name: button.text

    background: Rectangle {

        radius: button.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: button.fill
            }
            GradientStop {
                position: 1
                color: button.fillEnd
            }
        }

        FocusRing {
            visible: button.visualFocus
            innerRadius: button.radius
        }
    }
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Symbol {
                visible: button.symbol.length > 0
                name: button.symbol.length > 0 ? button.symbol : "plus.circle.fill"
                size: button.fontSize
                color: button.ink
            }
            OText {
                text: button.text
                color: button.ink
                font.pixelSize: button.fontSize
                font.weight: Font.Black
                Accessible.ignored: true
            }
        }
    }
}
