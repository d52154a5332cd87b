import QtQuick
import Orvane.Kit

// A status: a dot in the accent and the text on one line, cut short to `maxWidth` in all.
Row {
    id: line

    required property string status
    required property color accent
    required property real dot
    required property real textSize
    property real maxWidth: 100000

    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: line.status

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: line.dot
        height: line.dot
        radius: line.dot / 2
        color: line.accent
    }
    OText {
        id: label

        objectName: "header.status"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(label.implicitWidth, line.maxWidth - line.dot - line.spacing)
        text: line.status
        color: Qt.alpha(Theme.text, 0.6)
        font.pixelSize: line.textSize
    }
}
