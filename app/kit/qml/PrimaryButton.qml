import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// The big action of a screen: a white, full-width button with a symbol and a title.
ButtonBase {
    id: button

    // The name of the symbol before the title ("icon" is the button's own, final property).
    property string symbol: ""

    implicitHeight: 52
    Layout.fillWidth: true
    Accessible.role: Accessible.Button
    Accessible.name: button.text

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
        color: StandardColors.white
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
            color: StandardColors.black
        }
        OText {
            text: button.text
            color: StandardColors.black
            font.pixelSize: 16
            font.weight: Font.Black
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
