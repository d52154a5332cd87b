import QtQuick

// The faint round plate behind a circular lock-screen family.
Rectangle {
    radius: Math.min(width, height) / 2
    color: Qt.rgba(1, 1, 1, 0.14)
    Accessible.ignored: true
}
