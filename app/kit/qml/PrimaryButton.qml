import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// The big action of a screen: a full-width button with a symbol and a title, in the palette's mark colour
// (white on a dark ground, the text colour on a light one) with the page's ground as its ink.
ButtonBase {
    id: button

    // The name of the symbol before the title ("icon" is the button's own, final property).
    property string symbol: ""

    implicitHeight: 52
    Layout.fillWidth: true
    Accessible.role: Accessible.Button
    Accessible.name: button.text

    opacity: button.enabled ? 1 : 0.45
    scale: button.pressed ? 0.97 : 1
    Behavior on scale {
        enabled: !Motion.reduceMotion
        SpringAnimation {
            spring: 5
            damping: 0.4
        }
    }

    background: Rectangle {
        radius: 18
        color: Theme.surfaceMark
        border.width: button.visualFocus ? 3 : 0
        border.color: Theme.accent
    }
    contentItem: RowLayout {
        spacing: 8

        Item {
            Layout.fillWidth: true
        }
        Symbol {
            visible: button.symbol !== ""
            name: button.symbol
            size: 18
            color: Theme.background
        }
        OText {
            text: button.text
            color: Theme.background
            font.pixelSize: 16
            font.weight: Font.Black
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
