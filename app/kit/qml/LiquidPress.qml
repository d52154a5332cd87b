pragma ComponentBehavior: Bound

import QtQuick
import Qt5Compat.GraphicalEffects
import Orvane.Kit

// The liquid press of a button: its label shrinks a little about its centre and brightens while held, on a
// quick spring; still while motion is reduced. The label goes inside. The brightening is drawn through a
// layer only while there is some, so a button at rest costs nothing.
Item {
    id: effect

    // Whether the button is held down.
    required property bool pressed

    readonly property bool moving: !Motion.reduceMotion
    property real shown: Cards.liquidScale(effect.pressed)
    property real glow: Cards.liquidBrightness(effect.pressed)

    scale: effect.shown
    layer.enabled: effect.glow > 0.0005
    layer.effect: BrightnessContrast {
        brightness: effect.glow
    }

    Behavior on shown {
        enabled: effect.moving
        SpringAnimation {
            spring: Cards.liquidSpring()
            damping: Cards.liquidDamping()
            epsilon: 0.0005
        }
    }
    Behavior on glow {
        enabled: effect.moving
        SpringAnimation {
            spring: Cards.liquidSpring()
            damping: Cards.liquidDamping()
            epsilon: 0.0005
        }
    }
}
