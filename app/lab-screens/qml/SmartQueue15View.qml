pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.LabKit
import Orvane.LabScreens

// The Smart Queue room: three figures, the episode up next, the queue's actions, the queue itself (with
// its edit mode for deleting and dragging) and the delivered episodes. Every action writes the room's store
// at once; tapping an entry opens nothing.
NavigationPage {
    id: page

    readonly property QueueScreen screen: LabScreens.queue(page, page.lifecycle)

    title: page.screen.title
    flickable: form
    FormPage {
        id: form

        objectName: "queue.form"
        anchors.fill: parent
        columnTop: 12
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            LabStat {
                objectName: "queue.stat.count"
                value: page.screen.countText
                label: page.screen.texts.inQueue
                tint: Theme.accent
            }
            LabStat {
                objectName: "queue.stat.series"
                value: page.screen.seriesText
                label: page.screen.texts.series
                tint: Theme.secondary
            }
            LabStat {
                objectName: "queue.stat.estimated"
                value: page.screen.estimatedText
                label: page.screen.texts.estimated
                tint: StandardColors.orange
            }
        }
        LabCard {
            objectName: "queue.next"
            visible: page.screen.hasNext
            Layout.fillWidth: true
            title: page.screen.texts.upNext

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 6
                spacing: 2

                OText {
                    objectName: "queue.next.title"
                    Layout.fillWidth: true
                    text: page.screen.nextTitle
                    color: Theme.text
                    font.pixelSize: TextStyles.body
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                OText {
                    objectName: "queue.next.episode"
                    Layout.fillWidth: true
                    text: page.screen.nextEpisodeText
                    color: Theme.accent
                    font.pixelSize: TextStyles.footnote
                }
            }
            LabDivider {}
            TextButton {
                objectName: "queue.markWatched"
                Layout.fillWidth: true
                text: page.screen.texts.markWatched
                symbol: "checkmark.circle"
                onClicked: page.screen.markNextWatched()
            }
            LabDivider {}
            TextButton {
                objectName: "queue.keepTop"
                Layout.fillWidth: true
                text: page.screen.texts.keepTop
                symbol: "arrow.up.to.line"
                onClicked: page.screen.keepNextAtTop()
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.actions
            footnote: page.screen.texts.actionsNote

            TextButton {
                objectName: "queue.seed"
                Layout.fillWidth: true
                text: page.screen.texts.seed
                symbol: "clock.arrow.circlepath"
                onClicked: page.screen.seed()
            }
            LabDivider {}
            TextButton {
                objectName: "queue.shuffle"
                Layout.fillWidth: true
                text: page.screen.texts.shuffle
                symbol: "shuffle"
                onClicked: page.screen.shuffle()
            }
            LabDivider {}
            TextButton {
                objectName: "queue.clear"
                Layout.fillWidth: true
                text: page.screen.texts.clear
                symbol: "trash"
                destructive: true
                onClicked: page.screen.clear()
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            RowLayout {
                Layout.fillWidth: true

                SectionHeading {
                    Layout.fillWidth: true
                    title: page.screen.texts.queue
                }
                TextButton {
                    objectName: "queue.reorder"
                    text: page.screen.reorderText
                    font.bold: true
                    font.pixelSize: TextStyles.footnote
                    onClicked: page.screen.toggleEditing()
                }
            }
            LabCard {
                visible: !page.screen.empty
                Layout.fillWidth: true

                FormList {
                    objectName: "queue.entries"
                    Layout.fillWidth: true
                    pageFlickable: form
                    model: page.screen.entries

                    delegate: QueueEntryRow {
                        width: ListView.view.width
                        screen: page.screen
                    }
                }
            }
            OText {
                objectName: "queue.emptyNote"
                visible: page.screen.empty
                Layout.fillWidth: true
                Layout.leftMargin: 4
                text: page.screen.texts.emptyNote
                color: Qt.alpha(Theme.text, 0.38)
                font.pixelSize: 11
                wrapMode: Text.Wrap
            }
        }
        LabCard {
            objectName: "queue.delivered"
            visible: page.screen.hasDelivered
            Layout.fillWidth: true
            title: page.screen.texts.delivered

            Repeater {
                model: page.screen.delivered // qmllint disable type

                OText {
                    id: line

                    required property int index
                    required property string modelData

                    objectName: "queue.delivered." + line.index
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    text: line.modelData
                    color: Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: TextStyles.caption
                }
            }
            LabDivider {}
            TextButton {
                objectName: "queue.clearDelivered"
                Layout.fillWidth: true
                text: page.screen.texts.clearDelivered
                symbol: "eraser"
                destructive: true
                onClicked: page.screen.clearPlayed()
            }
        }
    }
    ActionMenu {
        model: page.screen.rowActions
    }
}
