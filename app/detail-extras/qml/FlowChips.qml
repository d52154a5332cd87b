pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.DetailExtras

// Labels with a symbol on accent capsules, laid out left to right and wrapped onto new rows, 8 pixels
// apart; a chip wider than the row stands alone on its own.
Flow {
    id: chips

    required property ChipListModel items

    spacing: 8

    Repeater {
        model: chips.items

        delegate: Rectangle {
            id: chip

            required property string icon
            required property string text
            required property int index

            objectName: "credits.studio." + chip.index
            width: label.width + 22
            height: label.height + 12
            radius: chip.height / 2
            color: Qt.alpha(Theme.accent, 0.16)
            Accessible.role: Accessible.StaticText
            Accessible.name: chip.text

            Row {
                id: label

                anchors.centerIn: parent
                spacing: 5

                Symbol {
                    id: mark

                    anchors.verticalCenter: parent.verticalCenter
                    visible: chip.icon !== ""
                    name: chip.icon
                    size: 13
                    color: Theme.accent
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    // A name longer than the row is cut, so that its chip still fits.
                    width: Math.min(implicitWidth, Math.max(0, chips.width - 22 - mark.width - label.spacing))
                    text: chip.text
                    color: Theme.accent
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
