import QtQuick
import Orvane.Kit

// "Skip intro" or "Skip outro": a capsule outlined in the accent. Skipping is offered, never done alone.
ButtonBase {
    id: button

    required property string label

    implicitHeight: 44
    leftPadding: 16
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: button.label

    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(0.08, 0.08, 0.1, button.down ? 0.9 : 0.7)
        border.width: 1
        border.color: Qt.alpha(Theme.accent, 0.55)

        FocusRing {
            innerRadius: parent.height / 2
            visible: button.visualFocus
        }
    }
    contentItem: Row {
        spacing: 7

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "forward.end.fill"
            size: 18
            color: "white"
        }
        OText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            color: "white"
            font.pixelSize: 13
            font.weight: Font.Bold
        }
    }
}
