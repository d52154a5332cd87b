pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Browse

// The remembered search terms as a row of chips under a header with Clear; nothing at all without terms.
// A picked chip hands its term to the screen.
ColumnLayout {
    id: chips

    required property RecentSearches store

    signal picked(string term)

    visible: chips.store.terms.length > 0
    spacing: 10

    RowLayout {
        Layout.fillWidth: true

        OText {
            text: chips.store.title
            color: Qt.alpha(Theme.text, 0.6)
            font.pixelSize: 12
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: chips.store.title
        }
        Item {
            Layout.fillWidth: true
        }
        ButtonBase {
            id: clear

            objectName: "search.recent.clear"
            implicitWidth: clearLabel.implicitWidth + 16
            implicitHeight: 32
            Accessible.role: Accessible.Button
            Accessible.name: chips.store.clearLabel
            onClicked: chips.store.clear()

            contentItem: OText {
                id: clearLabel

                text: chips.store.clearLabel
                color: Theme.accent
                font.pixelSize: 12
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Item {
                FocusRing {
                    visible: clear.visualFocus
                    innerRadius: 8
                }
            }
        }
    }
    ListView {
        id: row

        Layout.fillWidth: true
        implicitHeight: 36
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: chips.store.terms

        delegate: ButtonBase {
            id: chip

            required property string modelData
            required property int index

            objectName: "search.recent." + chip.modelData
            implicitWidth: content.implicitWidth + 24
            implicitHeight: 36
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: chip.modelData
            onClicked: chips.picked(chip.modelData)
            onActiveFocusChanged: if (chip.activeFocus) row.positionViewAtIndex(chip.index, ListView.Contain)

            contentItem: Row {
                id: content

                spacing: 6
                leftPadding: 12
                rightPadding: 12

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "clock.arrow.circlepath"
                    size: 12
                    color: Qt.alpha(Theme.text, 0.7)
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData
                    color: Theme.text
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    maximumLineCount: 1
                }
            }
            background: Rectangle {
                radius: height / 2
                color: Qt.alpha(Theme.surfaceMark, chip.pressed ? 0.12 : 0.05)
                border.width: 1
                border.color: Qt.alpha(Theme.surfaceMark, 0.08)

                FocusRing {
                    visible: chip.visualFocus
                    innerRadius: parent.radius
                }
            }
        }
    }
}
