pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Kit
import Orvane.Player

// The scrubber: a track with the played share, chapter ticks and a thumb. A press jumps to the point and a
// drag follows it; `moved` reports the value under the pointer and `editingChanged` the start and end of
// the drag, on whose end the owner seeks. The arrow keys step by 15 seconds and seek at once.
Item {
    id: scrubber

    required property real value
    required property real duration
    required property list<real> chapters
    required property string valueText

    signal moved(real value)
    signal editingChanged(bool editing)

    implicitHeight: 24
    opacity: scrubber.enabled ? 1 : 0.5
    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.name: "Playback position"
    Accessible.description: scrubber.valueText
    Accessible.focusable: true

    ScrubberGeometry {
        id: geometry

        width: scrubber.width
        value: scrubber.value
        duration: scrubber.duration
        dragging: pointer.pressed
        chapters: scrubber.chapters
    }

    function step(up: bool) {
        scrubber.moved(geometry.steppedValue(up))
        scrubber.editingChanged(false)
    }

    Keys.onLeftPressed: scrubber.step(false)
    Keys.onRightPressed: scrubber.step(true)

    Rectangle {
        id: track

        anchors.verticalCenter: scrubber.verticalCenter
        width: scrubber.width
        height: geometry.trackHeight
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.18)

        Behavior on height {
            NumberAnimation {
                duration: 150
                easing.type: Easing.OutCubic
            }
        }
    }
    Rectangle {
        anchors.verticalCenter: scrubber.verticalCenter
        width: geometry.progressWidth
        height: track.height
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Theme.accent
            }
            GradientStop {
                position: 1
                color: Qt.alpha(Theme.accent, 0.75)
            }
        }
    }
    Repeater {
        model: geometry.tickPositions

        Rectangle {
            required property real modelData

            x: modelData
            anchors.verticalCenter: parent.verticalCenter
            width: 2
            height: 9
            radius: 1
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
    Rectangle {
        id: thumb

        x: geometry.thumbX
        anchors.verticalCenter: scrubber.verticalCenter
        width: geometry.thumbSize
        height: width
        radius: width / 2
        color: "white"

        Rectangle {
            z: -1
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            width: parent.width + 4
            height: width
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.25)
        }
        Behavior on width {
            NumberAnimation {
                duration: 150
                easing.type: Easing.OutCubic
            }
        }
    }
    FocusRing {
        innerRadius: 5
        visible: scrubber.activeFocus
    }
    MouseArea {
        id: pointer

        anchors.fill: scrubber
        anchors.topMargin: -10
        anchors.bottomMargin: -10
        enabled: scrubber.enabled
        preventStealing: true
        onPressed: mouse => {
            scrubber.editingChanged(true)
            scrubber.moved(geometry.valueAt(mouse.x))
        }
        onPositionChanged: mouse => scrubber.moved(geometry.valueAt(mouse.x))
        onReleased: scrubber.editingChanged(false)
        onCanceled: scrubber.editingChanged(false)
    }
}
