import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.StatsCards

// One badge: its icon in the colour of its rarity once earned, its name and rule, and until then a bar
// and the percentage of the rule reached.
Rectangle {
    id: badge

    required property badgeRow row

    objectName: "badge.row." + badge.row.id
    implicitHeight: line.implicitHeight + 22
    radius: 14
    color: Theme.panel
    Accessible.role: Accessible.StaticText
    Accessible.name: badge.row.name + ", " + badge.row.detail + (badge.row.earned ? "" : ", " + badge.row.percentText)

    RowLayout {
        id: line

        anchors.fill: parent
        anchors.margins: 11
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 12
            color: Qt.alpha(Theme.surfaceMark, 0.06)

            Symbol {
                anchors.centerIn: parent
                name: badge.row.icon
                size: 19
                color: badge.row.tint === "cyan" ? StandardColors.cyan : badge.row.tint === "accent" ? Theme.accent : badge.row.tint === "yellow" ? StandardColors.yellow : Qt.alpha(Theme.surfaceMark, badge.row.tint === "muted" ? 0.75 : 0.35)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 5

            RowLayout {
                spacing: 6

                OText {
                    text: badge.row.name
                    color: Theme.text
                    font.pixelSize: 13
                    font.bold: true
                }
                Symbol {
                    visible: badge.row.earned
                    name: "checkmark.seal.fill"
                    size: 13
                    color: Theme.accent
                }
            }
            OText {
                Layout.fillWidth: true
                text: badge.row.detail
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: 11
                wrapMode: Text.Wrap
            }
            Rectangle {
                id: track

                Layout.fillWidth: true
                Layout.preferredHeight: 5
                visible: !badge.row.earned
                radius: 2.5
                color: Qt.alpha(Theme.surfaceMark, 0.08)

                Rectangle {
                    width: Math.max(track.width * badge.row.fraction, 5)
                    height: parent.height
                    radius: 2.5
                    color: Theme.accent
                }
            }
        }
        OText {
            visible: !badge.row.earned
            text: badge.row.percentText
            color: Qt.alpha(Theme.text, 0.45)
            font.pixelSize: 11
            font.bold: true
        }
    }
}
