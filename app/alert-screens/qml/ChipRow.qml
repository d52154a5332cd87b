pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit

// A row of filter chips; the current one is filled. Each chip is reached by Tab and chosen by a tap,
// Space or Enter.
Flow {
    id: chips

    required property list<string> labels
    required property list<string> keys
    required property int current
    required property string prefix
    property list<color> fills

    signal chosen(int index)

    spacing: 9

    Repeater {
        model: chips.labels

        Rectangle {
            id: chip

            required property string modelData
            required property int index
            readonly property bool selected: chip.index === chips.current
            readonly property color fill: chips.fills.length > chip.index ? chips.fills[chip.index] : Theme.accent

            objectName: chips.prefix + chips.keys[chip.index]
            implicitWidth: label.implicitWidth + 28
            implicitHeight: 38
            radius: height / 2
            color: chip.selected ? Qt.alpha(chip.fill, 0.25) : Qt.alpha(Theme.text, 0.05)
            border.width: 1
            border.color: chip.selected ? chip.fill : Qt.alpha(Theme.text, 0.08)
            activeFocusOnTab: true
            Accessible.role: Accessible.RadioButton
            Accessible.name: chip.modelData
            Accessible.checkable: true
            Accessible.checked: chip.selected
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    chips.chosen(chip.index);
                    event.accepted = true;
                }
            }

            TapHandler {
                onTapped: chips.chosen(chip.index)
            }
            OText {
                id: label

                anchors.centerIn: parent
                text: chip.modelData
                color: chip.selected ? chip.fill : Qt.alpha(Theme.text, 0.75)
                font.pixelSize: TextStyles.caption
                font.bold: true
            }
            FocusRing {
                visible: chip.activeFocus
                innerRadius: chip.radius
            }
        }
    }
}
