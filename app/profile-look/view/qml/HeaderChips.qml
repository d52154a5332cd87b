pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.ProfileLookViews

// The favourite genres in upper case on accent capsules, and the link chips of the three handles. Both are
// labels only.
ColumnLayout {
    id: chips

    required property ProfileHeaderModel look
    required property color accent
    // The width the rows may take; each chip gets its share of it at most.
    required property real available

    spacing: 6

    Row {
        objectName: "header.genres"
        Layout.alignment: Qt.AlignHCenter
        visible: chips.look.genreChips.length > 0
        spacing: 6

        Repeater {
            model: chips.look.genreChips

            Rectangle {
                id: genre

                required property string modelData

                width: Math.min(label.implicitWidth + 16, (chips.available - 12) / 3)
                height: label.implicitHeight + 8
                radius: height / 2
                color: Qt.alpha(chips.accent, 0.16)
                Accessible.role: Accessible.StaticText
                Accessible.name: genre.modelData

                OText {
                    id: label

                    anchors.centerIn: parent
                    width: Math.min(label.implicitWidth, genre.width - 16)
                    text: genre.modelData
                    color: chips.accent
                    font.pixelSize: 9
                    font.weight: Font.Black
                    font.letterSpacing: 0.8
                }
            }
        }
    }
    Row {
        objectName: "header.links"
        Layout.alignment: Qt.AlignHCenter
        visible: chips.look.linkChips.length > 0
        spacing: 8

        Repeater {
            model: chips.look.linkChips

            Rectangle {
                id: link

                required property profileLink modelData

                objectName: "header.link." + link.modelData.text
                // the symbol (11) and the gap (4) beside the handle, inset 8 on each side
                width: Math.min(handle.implicitWidth + 11 + 4 + 16, (chips.available - 16) / chips.look.linkChips.length)
                height: handle.implicitHeight + 8
                radius: height / 2
                color: Qt.alpha(Theme.surfaceMark, 0.07)
                Accessible.role: Accessible.StaticText
                Accessible.name: link.modelData.text

                Row {
                    anchors.centerIn: parent
                    spacing: 4

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: link.modelData.icon
                        size: 11
                        color: Qt.alpha(Theme.text, 0.6)
                    }
                    OText {
                        id: handle

                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(handle.implicitWidth, link.width - 16 - 15)
                        text: link.modelData.text
                        color: Qt.alpha(Theme.text, 0.6)
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
