import QtQuick
import Orvane.Kit
import Orvane.Navigation

// A filter chip of the credit shop: the title on an accent tint while selected, faint otherwise.
Rectangle {
    id: chip

    required property string title
    property bool selected: false

    signal activated

    implicitWidth: label.implicitWidth + 22
    implicitHeight: 30
    radius: height / 2
    color: chip.selected ? Qt.alpha(Theme.accent, 0.25) : Qt.rgba(1, 1, 1, 0.07)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: chip.title
    Accessible.checked: chip.selected
    Keys.onReturnPressed: chip.activated()
    Keys.onSpacePressed: chip.activated()

    OText {
        id: label

        anchors.centerIn: parent
        text: chip.title
        color: chip.selected ? Theme.accent : Qt.rgba(1, 1, 1, 0.7)
        font.pixelSize: 11
        font.bold: true
    }
    FocusRing {
        shown: chip.activeFocus
        radius: chip.radius
    }
    TapHandler {
        onTapped: chip.activated()
    }
}
