import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Orvane.Kit

// A button of a title bar or toolbar: a symbol, a text or both, in the accent.
ButtonBase {
    id: button

    property string symbol: ""
    property bool showsText: button.symbol === ""
    property bool prominent: false

    implicitHeight: 40
    implicitWidth: Math.max(40, row.implicitWidth + 16)
    focusPolicy: Qt.StrongFocus
    display: button.showsText ? T.AbstractButton.TextBesideIcon : T.AbstractButton.IconOnly
    Accessible.role: Accessible.Button
    Accessible.name: button.text

    background: Rectangle {
        radius: 20
        color: button.prominent ? Theme.accent : Qt.alpha(Theme.accent, button.down ? 0.22 : (button.hovered ? 0.12 : 0))

        FocusRing {
            visible: button.visualFocus
            innerRadius: 20
        }
    }
    contentItem: Item {
        RowLayout {
            id: row

            anchors.centerIn: parent
            spacing: 4

            Symbol {
                visible: button.symbol !== ""
                // A text button draws no symbol; it names one that exists, so nothing asks for a missing glyph.
                name: button.symbol !== "" ? button.symbol : "ellipsis"
                size: 20
                color: button.prominent ? StandardColors.white : Theme.accent
            }
            OText {
                visible: button.showsText
                text: button.text
                color: button.prominent ? StandardColors.white : Theme.accent
                font.pixelSize: TextStyles.headline
                font.weight: button.prominent ? Font.Bold : Font.DemiBold
            }
        }
    }
}
