import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// The kit's text button: its label in the accent (red when it destroys something, white on an accent
// fill when it is a form's main action), with an optional symbol before it or after it and a spinner
// while its work runs. At least 44 pixels tall whatever its font. A screen picks its look with the
// properties below and the button's own `font`, `padding` and `spacing`, never with a copy.
ButtonBase {
    id: button

    property string symbol: ""
    property real symbolSize: 16
    // The symbol follows the label instead of leading it.
    property bool symbolTrails: false
    property bool working: false
    property bool destructive: false
    // Filled with the accent, for the main action of a form; its content is centred.
    property bool prominent: false
    // The content sits in the middle of the button rather than at its leading edge.
    property bool centred: button.prominent
    property real radius: 10
    readonly property color ink: button.prominent ? StandardColors.white : (button.destructive ? StandardColors.red : Theme.accent)

    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    verticalPadding: 4
    spacing: 8
    font.family: "Inter"
    font.pixelSize: TextStyles.body
    font.weight: button.prominent ? Font.Bold : Font.DemiBold
    opacity: button.enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: button.text

    background: Rectangle {
        radius: button.radius
        color: button.prominent ? (button.down ? Qt.darker(Theme.accent, 1.15) : Theme.accent) : (button.down ? Qt.alpha(Theme.text, 0.08) : "transparent")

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

            x: button.centred ? Math.round((parent.width - width) / 2) : 0
            width: button.centred ? Math.min(row.implicitWidth, parent.width) : parent.width
            y: Math.round((parent.height - height) / 2)
            spacing: button.spacing

            Symbol {
                id: spinner

                visible: button.working
                name: "arrow.clockwise"
                size: 16
                color: button.prominent ? StandardColors.white : Qt.alpha(Theme.text, 0.6)

                RotationAnimator {
                    target: spinner
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                    running: button.working && button.visible && !Motion.reduceMotion
                }
            }
            Symbol {
                visible: button.symbol !== "" && !button.symbolTrails
                // Hidden, the mark still looks its name up: it takes one that has a glyph.
                name: button.symbol !== "" ? button.symbol : "play.fill"
                size: button.symbolSize
                color: button.ink
            }
            OText {
                Layout.fillWidth: true
                text: button.text
                color: button.ink
                font.pixelSize: button.font.pixelSize
                font.weight: button.font.weight
                horizontalAlignment: button.centred ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.Wrap
            }
            Symbol {
                visible: button.symbol !== "" && button.symbolTrails
                name: button.symbol !== "" ? button.symbol : "play.fill"
                size: button.symbolSize
                color: button.ink
            }
        }
    }
}
