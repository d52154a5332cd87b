pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Shell
import Orvane.WhatsNew

// The root on a pad: a sidebar of all sections and the chosen section beside it.
Item {
    id: shell

    Component.onCompleted: Shell.shown()
    Component.onDestruction: Shell.hidden()

    Rectangle {
        id: sidebar

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 300
        color: Theme.panel

        RowLayout {
            id: brand

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 12
            height: 64
            spacing: 10

            Image {
                Layout.leftMargin: 18
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                source: "qrc:/orvane/icons/primary.svg"
                sourceSize: Qt.size(64, 64) // qmllint disable type
                Accessible.ignored: true
            }
            OText {
                Layout.fillWidth: true
                text: "Orvane"
                color: Theme.text
                font.pixelSize: TextStyles.title
                font.weight: Font.Black
            }
        }
        ListView {
            id: list

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: brand.bottom
            anchors.bottom: whatsNew.top
            anchors.bottomMargin: 8
            clip: true
            model: Shell.sections
            spacing: 2
            // The sections in their two groups, each opened by its heading in the language in force.
            delegate: Column {
                id: entry

                required property string rawValue
                required property string label
                required property string symbol
                required property string badge
                required property string heading

                width: list.width

                OText {
                    visible: entry.heading !== ""
                    leftPadding: 22
                    topPadding: 14
                    bottomPadding: 6
                    text: entry.heading
                    color: Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: TextStyles.footnote
                    font.weight: Font.DemiBold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 0.6
                    Accessible.role: Accessible.Heading
                    Accessible.name: entry.heading
                }
                SidebarRow {
                    width: entry.width
                    rawValue: entry.rawValue
                    label: entry.label
                    symbol: entry.symbol
                    badge: entry.badge
                    selected: Shell.selection === entry.rawValue
                    onClicked: Shell.select(entry.rawValue)
                }
            }
        }
        // What's New at any time, in a group of its own under the sections.
        SidebarRow {
            id: whatsNew

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            rawValue: "whatsNew"
            label: WhatsNew.entryLabel
            symbol: "gift.fill"
            selected: false
            badge: ""
            Accessible.role: Accessible.Button
            onClicked: WhatsNew.present()
        }
    }

    SectionDetail {
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }
}
