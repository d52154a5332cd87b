pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Controls
import Orvane.Profile

// "My badges": a chip per earned badge in the badge table's order, or a line saying how the first arrives.
FormSection {
    id: section

    required property ProfileScreen hub

    objectName: "profile.badges"
    title: "My badges"

    OText {
        objectName: "profile.badges.empty"
        visible: section.hub.badges.length === 0
        width: parent.width
        padding: 16
        text: "You don't have any badges yet \u2014 watch an episode and your first one will arrive!"
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.caption
        wrapMode: Text.Wrap
    }
    Flickable {
        visible: section.hub.badges.length > 0
        width: parent.width
        height: visible ? chips.implicitHeight + 24 : 0
        contentWidth: chips.implicitWidth + 24
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: chips

            x: 12
            y: 12
            spacing: 10

            Repeater {
                model: section.hub.badges

                Rectangle {
                    id: chip

                    required property badgeChip modelData

                    objectName: "profile.badge." + chip.modelData.id
                    width: 76
                    implicitHeight: chipColumn.implicitHeight + 20
                    radius: 12
                    color: Qt.alpha(Theme.text, 0.05)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: chip.modelData.name

                    Column {
                        id: chipColumn

                        anchors.centerIn: parent
                        width: parent.width - 8
                        spacing: 5

                        Symbol {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: chip.modelData.icon
                            size: 17
                            font.weight: Font.Bold
                            color: chip.modelData.color
                        }
                        OText {
                            width: parent.width
                            text: chip.modelData.name
                            color: Theme.text
                            font.pixelSize: 10
                            font.weight: Font.Black
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
