import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// The "Surprise me" card: a random series, one tap.
ButtonBase {
    id: button

    padding: 12
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: "Surprise me. A random series, one tap"

    background: Rectangle {
        radius: 16
        color: button.hovered ? Qt.lighter(Theme.panel, 1.08) : Theme.panel
        border.width: button.visualFocus ? 2 : 0
        border.color: Theme.accent
    }
    contentItem: RowLayout {
        spacing: 10

        Symbol {
            name: "dice"
            size: 18
            color: Theme.text
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            OText {
                text: "Surprise me"
                color: Theme.text
                font.pixelSize: 13
                font.bold: true
            }
            OText {
                text: "A random series, one tap"
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: 10
            }
        }
        Symbol {
            name: "chevron.right"
            size: 12
            color: Qt.alpha(Theme.text, 0.35)
        }
    }
}
