import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls

// A text button of the title's blocks: accent text (red when it destroys something), an optional symbol
// before it, and at least 44 pixels tall whatever its font.
ButtonBase {
    id: button

    property string symbol: ""
    property bool destructive: false
    property bool bold: true
    property int textSize: TextStyles.caption

    implicitWidth: row.implicitWidth + 8
    implicitHeight: Math.max(44, row.implicitHeight + 8)
    focusPolicy: Qt.StrongFocus // qmllint disable
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    opacity: button.enabled ? 1 : 0.45
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: Rectangle {
        radius: 8
        color: button.down ? Qt.alpha(Theme.text, 0.08) : "transparent"

        FocusRing {
            visible: button.visualFocus
            innerRadius: 8
        }
    }
    contentItem: RowLayout { // qmllint disable
        id: row

        spacing: 6

        Symbol {
            visible: button.symbol !== ""
            // Hidden, the mark still looks its name up: it takes one that has a glyph.
            name: button.symbol !== "" ? button.symbol : "play.fill"
            size: button.textSize + 4
            color: button.destructive ? StandardColors.red : Theme.accent
        }
        OText {
            Layout.fillWidth: true
            text: button.text
            color: button.destructive ? StandardColors.red : Theme.accent
            font.pixelSize: button.textSize
            font.weight: button.bold ? Font.Bold : Font.Normal
            wrapMode: Text.Wrap
        }
    }
}
