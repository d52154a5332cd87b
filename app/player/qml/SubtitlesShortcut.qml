import QtQuick
import Orvane.Kit

// The capsule that opens the player's options where the subtitles are chosen.
ButtonBase {
    id: button

    implicitHeight: 30
    leftPadding: 11
    rightPadding: 11
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: "Subtitles"

    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(1, 1, 1, button.down ? 0.2 : button.hovered ? 0.15 : 0.1)

        FocusRing {
            innerRadius: parent.height / 2
            visible: button.visualFocus
        }
    }
    contentItem: Row {
        spacing: 5

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "captions.bubble.fill"
            size: 16
            color: Qt.rgba(1, 1, 1, 0.85)
        }
        OText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Subtitles"
            color: Qt.rgba(1, 1, 1, 0.85)
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }
}
