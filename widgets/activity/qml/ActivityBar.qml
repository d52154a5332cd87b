import QtQuick

// A progress bar: the share `progress` (0 to 1) of its width filled with `tint`.
Rectangle {
    id: bar

    required property real progress
    required property color tint
    required property string label

    implicitHeight: 4
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.18)
    Accessible.role: Accessible.ProgressBar
    Accessible.name: bar.label

    Rectangle {
        width: bar.width * bar.progress
        height: bar.height
        radius: bar.radius
        color: bar.tint
    }
}
