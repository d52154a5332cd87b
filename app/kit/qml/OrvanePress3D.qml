import QtQuick
import Orvane.Kit

// The pressed look of a button: its label tips back about the horizontal axis and shrinks a little, on a
// spring; still and unanimated while motion is reduced or card tilt is off. The label goes inside.
Item {
    id: effect

    // Whether the button is held down.
    required property bool pressed
    // The tip in degrees while pressed.
    property real strength: 10

    readonly property bool active: Motion.tiltActive

    transform: [
        Rotation {
            origin.x: effect.width / 2
            origin.y: effect.height / 2
            axis {
                x: 1
                y: 0
                z: 0
            }
            angle: Cards.pressRotation(effect.pressed, effect.strength, effect.active)

            Behavior on angle {
                enabled: effect.active
                SpringAnimation {
                    spring: 6
                    damping: 0.45
                }
            }
        },
        Scale {
            origin.x: effect.width / 2
            origin.y: effect.height / 2
            xScale: Cards.pressScale(effect.pressed, effect.active)
            yScale: Cards.pressScale(effect.pressed, effect.active)

            Behavior on xScale {
                enabled: effect.active
                SpringAnimation {
                    spring: 6
                    damping: 0.45
                }
            }
            Behavior on yScale {
                enabled: effect.active
                SpringAnimation {
                    spring: 6
                    damping: 0.45
                }
            }
        }
    ]
}
