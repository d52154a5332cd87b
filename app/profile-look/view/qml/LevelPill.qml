import QtQuick
import Orvane.Kit

// "Level N" on a capsule that runs from the accent to cyan.
Rectangle {
    id: pill

    required property string text
    required property color accent

    objectName: "header.level"
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8
    width: pill.implicitWidth
    height: pill.implicitHeight
    radius: height / 2
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: pill.accent
        }
        GradientStop {
            position: 1
            color: StandardColors.cyan
        }
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: pill.text

    OText {
        id: label

        anchors.centerIn: parent
        text: pill.text
        color: Theme.text
        font.pixelSize: 10
        font.weight: Font.Black
    }
}
