import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Detail

// The blocks above the episode grid, top to bottom: the header, the actions, the facts, the notice, the
// synopsis, the subtitle language and the top of the episode block.
Item {
    id: blocks

    required property DetailScreen screen
    // The space the grid's cells keep on their right, which the blocks leave free too.
    property int gap: 12

    implicitHeight: column.implicitHeight + 16 + 13

    ColumnLayout {
        id: column

        y: 16
        width: blocks.width - blocks.gap
        spacing: 23

        DetailHeader {
            objectName: "detail.header"
            Layout.fillWidth: true
            screen: blocks.screen
        }
        DetailActions {
            Layout.fillWidth: true
            screen: blocks.screen
        }
        DownloadEntry {
            Layout.fillWidth: true
            screen: blocks.screen
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 9

            FactTile {
                objectName: "detail.episodeSummary"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: "tv"
                title: "EPISODES"
                value: blocks.screen.episodeSummary
            }
            FactTile {
                objectName: "detail.statusTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: "clock"
                title: "STATUS"
                value: blocks.screen.statusText
            }
            FactTile {
                objectName: "detail.seasonTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: "calendar"
                title: "SEASON"
                value: blocks.screen.seasonText
            }
        }
        NativeError {
            objectName: "detail.notice"
            Layout.fillWidth: true
            visible: blocks.screen.error !== ""
            text: blocks.screen.error
            retryable: blocks.screen.canRetry
            onRetry: blocks.screen.retry()
        }
        DetailSynopsis {
            Layout.fillWidth: true
            visible: blocks.screen.synopsis !== ""
            screen: blocks.screen
        }
        SegmentedPicker {
            objectName: "detail.language"
            Layout.fillWidth: true
            title: blocks.screen.languageTitle
            labels: blocks.screen.languageLabels // qmllint disable type
            currentIndex: blocks.screen.languageIndex
            onActivated: index => blocks.screen.chooseLanguage(index)
        }
        EpisodesHeader {
            Layout.fillWidth: true
            screen: blocks.screen
        }
    }
}
