pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Shell
import Orvane.WhatsNew

// The root of a wide phone window: a narrow rail of all sections at the left, the chosen section beside it.
Item {
    id: shell

    Component.onCompleted: Shell.shown()
    Component.onDestruction: Shell.hidden()

    Rectangle {
        id: rail

        objectName: "rail.container"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 74
        color: Qt.alpha(Theme.panel, 0.55)

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: Qt.alpha(Theme.surfaceMark, 0.06)
        }

        Flickable {
            objectName: "rail.list"
            anchors.fill: parent
            contentHeight: items.implicitHeight + 16
            clip: true

            ColumnLayout {
                id: items

                x: 5
                y: 8
                width: 64
                spacing: 4

                Image {
                    Layout.preferredWidth: 26
                    Layout.preferredHeight: 26
                    Layout.leftMargin: 19
                    Layout.topMargin: 6
                    Layout.bottomMargin: 6
                    source: "qrc:/orvane/icons/primary.svg"
                    sourceSize: Qt.size(52, 52) // qmllint disable type
                    Accessible.ignored: true
                }
                Repeater {
                    model: Shell.sections

                    delegate: RailItem {
                        Layout.preferredWidth: 64
                        Layout.preferredHeight: 50
                        selected: Shell.selection === rawValue
                        onClicked: Shell.select(rawValue)
                    }
                }
                // What's New at any time, whether this version's notes were seen or not.
                ButtonBase {
                    id: whatsNewButton

                    objectName: "rail.whatsNew"
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 46
                    Accessible.name: WhatsNew.entryLabel
                    onClicked: WhatsNew.present()

                    background: Rectangle {
                        radius: 12
                        color: "transparent"
                        border.width: whatsNewButton.visualFocus ? 2 : 0
                        border.color: Theme.accent
                    }
                    contentItem: Symbol {
                        name: "gift.fill"
                        size: 16
                        font.weight: Font.DemiBold
                        color: Qt.alpha(Theme.surfaceMark, 0.45)
                    }
                }
            }
        }
    }

    SectionDetail {
        anchors.left: rail.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }
}
