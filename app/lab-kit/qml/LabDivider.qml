import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// The thin line between two rows of a lab card.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Qt.alpha(Theme.text, 0.08)
}
