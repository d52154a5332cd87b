import QtQuick
import QtQuick.Templates as T
import Orvane.Kit

// The large play or pause button: a white disc over a soft accent glow.
ButtonBase {
    id: button

    required property bool playing
    required property string name

    objectName: "player.togglePlayback"
    implicitWidth: 86
    implicitHeight: 86
    opacity: button.enabled ? 1 : 0.45
    focusPolicy: Qt.StrongFocus
    display: T.AbstractButton.IconOnly
    Accessible.role: Accessible.Button
    Accessible.name: button.name

    background: Item {
        // The glow: rings of the accent fading outwards.
        Repeater {
            model: 4

            Rectangle {
                required property int index

                anchors.centerIn: parent
                width: 68 + (index + 1) * 5
                height: width
                radius: width / 2
                color: Qt.alpha(Theme.accent, 0.35 / (index + 2))
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 68
            height: 68
            radius: 34
            color: button.down ? "#e6e6e6" : "white"

            FocusRing {
                innerRadius: parent.width / 2
                visible: button.visualFocus
            }
        }
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: button.playing ? 0 : 1.5
            name: button.playing ? "pause.fill" : "play.fill"
            size: 36
            color: "black"
        }
    }
    scale: button.down ? 0.94 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 120
        }
    }
}
