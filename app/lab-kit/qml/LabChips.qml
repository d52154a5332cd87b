pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit

// A row of capsule chips that scrolls sideways, one chip for each label in order. The chip at
// `selectedIndex` is filled with the accent; -1 selects none. A tap reports its index through `chosen`, even
// for the chip already selected; the owner sets the selection.
Flickable {
    id: chips

    required property list<string> labels
    required property int selectedIndex
    // Each chip is named this, a dot and its index.
    property string chipName: chips.objectName

    signal chosen(int index)

    implicitHeight: row.implicitHeight
    contentWidth: row.implicitWidth
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Accessible.role: Accessible.List

    Row {
        id: row

        spacing: 8

        Repeater {
            model: chips.labels

            Chip {
                id: chip

                required property int index
                required property string modelData

                objectName: chips.chipName + "." + chip.index
                text: chip.modelData
                selected: chip.index === chips.selectedIndex
                font.pixelSize: 13
                horizontalPadding: 14
                implicitHeight: 34
                selectedFill: Theme.accent
                selectedInk: StandardColors.white
                idleFill: chip.down ? Qt.lighter(Theme.panel, 1.2) : Theme.panel
                idleInk: Qt.alpha(Theme.surfaceMark, 0.62)
                Accessible.checkable: true
                onClicked: chips.chosen(chip.index)
            }
        }
    }
}
