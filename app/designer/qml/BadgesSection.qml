pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.ProfileLook
import Orvane.Designer
import Orvane.ProfileLookViews

// The earned badges, up to four of which are pinned to the header, and how many are pinned.
DesignerSection {
    id: section

    required property DesignerScreen screen
    required property int columns

    title: "Pinned badges"

    Note {
        objectName: "studio8.badgesEmpty"
        visible: section.screen.earnedBadges.length === 0
        text: "Earn a badge first — then pin up to four here."
    }
    GridLayout {
        Layout.fillWidth: true
        visible: section.screen.earnedBadges.length > 0
        columns: section.columns
        columnSpacing: 8
        rowSpacing: 8

        Repeater {
            model: section.screen.earnedBadges

            Chip {
                required property profileBadge modelData

                objectName: "studio8.badge." + modelData.id
                implicitHeight: 32
                horizontalPadding: 6
                spacing: 6
                symbolSize: 12
                boldSymbol: true
                font.weight: Font.DemiBold
                idleFill: Qt.alpha(Theme.surfaceMark, 0.06)
                idleInk: Qt.alpha(Theme.text, 0.6)
                Accessible.checkable: true
                Layout.fillWidth: true
                Layout.preferredWidth: 10
                text: modelData.name
                symbol: modelData.icon
                tint: Studio8.accentColor
                selected: Designer.holds(Studio8.pinnedBadges, modelData.id)
                onClicked: Studio8.toggleBadge(modelData.id)
            }
        }
    }
    OText {
        objectName: "studio8.pinnedCount"
        text: section.screen.pinnedCounter
        color: Qt.alpha(Theme.text, 0.6)
        font.pixelSize: 11
    }
}
