import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A button of the reader's overlay: a symbol and an optional label on a dark panel, its label in the
// surface's mark colour (white on a dark palette), faded to 35 % while it is disabled.
ButtonBase {
    id: button

    property string symbol
    property string accessibleName: button.text
    property color ink: Theme.surfaceMark

    implicitHeight: 48
    padding: 10
    // Reached by Tab, but a click leaves the focus where it was: Space and the arrows keep scrolling the
    // pages after a chapter is chosen with the pointer.
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: button.accessibleName

    background: Rectangle {
        radius: 14
        color: Qt.alpha(Theme.panel, button.down ? 1 : 0.96)

        FocusRing {
            visible: button.visualFocus
            innerRadius: 14
        }
    }
    contentItem: RowLayout {
        spacing: 8

        Item {
            Layout.fillWidth: true
        }
        Symbol {
            name: button.symbol
            size: 16
            color: Qt.alpha(button.ink, button.enabled ? 1 : 0.35)
        }
        OText {
            visible: button.text !== ""
            text: button.text
            color: Qt.alpha(button.ink, button.enabled ? 1 : 0.35)
            font.pixelSize: TextStyles.subheadline
            font.weight: Font.DemiBold
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
