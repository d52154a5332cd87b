import QtQuick
import Orvane.Kit

// The launch splash: the mark grows into place inside a glowing ring, the wordmark fades in and a light
// bar sweeps out beneath it. A tap anywhere ends it; the timeline and its one ending are the Boot model's.
Item {
    id: splash

    // Animation progress from 0 to 1; every part of the picture follows it.
    property real phase: 0

    Accessible.ignored: true
    Component.onCompleted: {
        splash.phase = 1;
        Boot.start(Motion.reduceMotion);
    }

    Behavior on phase {
        enabled: !Boot.instant
        SpringAnimation {
            spring: 3.5
            damping: 0.32
            epsilon: 0.002
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    BootBackdrop {
        anchors.fill: parent
        lightRadius: 430
        innerColor: Qt.alpha(Theme.accent, 0.24)
        middleColor: Qt.alpha(StandardColors.cyan, 0.06)
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -13
        spacing: 22

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            height: 128

            BootRing {
                anchors.fill: parent
                lineWidth: 2
                startColor: Qt.alpha(Theme.accent, 0.85)
                endColor: Qt.alpha(StandardColors.cyan, 0.45)
                scale: Boot.ringScale(splash.phase)
                opacity: splash.phase
            }
            Item {
                anchors.centerIn: parent
                width: 96
                height: 96
                scale: Boot.logoScale(splash.phase)
                opacity: splash.phase

                // The mark's glow: its rounded square, blurred, a little below it.
                BootGlow {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 6
                    shapeSize: Qt.size(parent.width, parent.height)
                    glowRadius: 18
                    spread: 0.05
                    cornerRadius: 22 + glowRadius
                    color: Qt.alpha(Theme.accent, 0.5)
                    // Its colour's strength follows the splash as well as the mark's own fade does.
                    opacity: splash.phase
                }
                OrvaneLogo {
                    id: logo

                    anchors.fill: parent
                    radius: 22
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2
            opacity: Boot.wordmarkOpacity(splash.phase)

            OText {
                text: "ORVANE"
                color: Theme.text
                font.pixelSize: 24
                font.weight: Font.Black
                font.letterSpacing: Boot.letterSpacing(splash.phase)
            }
            OText {
                text: " ANIME"
                color: Theme.accent
                font.pixelSize: 24
                font.weight: Font.Black
                font.letterSpacing: Boot.letterSpacing(splash.phase)
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Boot.barWidth(splash.phase)
            height: 2.5
            radius: height / 2
            visible: Boot.barVisible(splash.phase)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: "transparent"
                }
                GradientStop {
                    position: 0.33
                    color: Theme.accent
                }
                GradientStop {
                    position: 0.67
                    color: StandardColors.cyan
                }
                GradientStop {
                    position: 1
                    color: "transparent"
                }
            }
        }
    }
    // Takes every press, so that nothing below is reached while the splash covers it; once it has ended,
    // presses reach the app through the fading picture.
    MouseArea {
        anchors.fill: parent
        enabled: Boot.showing
        onClicked: Boot.finish()
    }
}
