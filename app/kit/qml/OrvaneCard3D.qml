import QtQuick
import Orvane.Kit

// A card in a horizontally scrolling row that turns, shrinks and fades as it leaves the row's viewport,
// and stays still while motion is reduced or card tilt is off. The card's content goes inside.
Item {
    id: effect

    // The row the card scrolls in.
    required property Flickable view
    // The turn in degrees at the viewport's edge.
    property real strength: 14

    readonly property bool active: Motion.tiltActive
    readonly property real phase: effect.active ? Cards.scrollPhase(effect.x - effect.view.contentX,
                                                                          effect.width, effect.view.width) : 0

    opacity: Cards.opacity(effect.phase, effect.active)
    transform: [
        Rotation {
            origin.x: effect.width / 2
            origin.y: effect.height / 2
            axis {
                x: 0
                y: 1
                z: 0
            }
            angle: Cards.rotation(effect.phase, effect.strength, effect.active)
        },
        Scale {
            origin.x: effect.width / 2
            origin.y: effect.height / 2
            xScale: Cards.scale(effect.phase, effect.active)
            yScale: Cards.scale(effect.phase, effect.active)
        }
    ]
}
