import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.AlertScreens

// The top of the releases list: the count and freshness card, the filter chips, and the loading,
// failure and empty-filter states.
ColumnLayout {
    id: block

    // Set by the list that shows it.
    property ReleasesScreen screen
    spacing: 18

    Rectangle {
        objectName: "releases.header"
        Layout.fillWidth: true
        Layout.topMargin: 8
        implicitHeight: headerColumn.implicitHeight + 28
        radius: 18
        color: Theme.panel
        border.color: Qt.alpha(Theme.accent, 0.25)

        ColumnLayout {
            id: headerColumn

            anchors.fill: parent
            anchors.margins: 14
            spacing: 8

            RowLayout {
                spacing: 8

                Symbol {
                    name: "sparkles.tv.fill"
                    size: 20
                    color: Theme.accent
                }
                OText {
                    objectName: "releases.count"
                    Layout.fillWidth: true
                    text: block.screen.countLine
                    color: Theme.text
                    font.pixelSize: 13
                    font.bold: true
                }
                Pill {
                    objectName: "releases.savedCopy"
                    visible: block.screen.savedCopy
                    text: "Saved copy"
                    tint: StandardColors.orange
                }
            }
            OText {
                Layout.fillWidth: true
                text: block.screen.explanation
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.caption
                wrapMode: Text.Wrap
            }
            OText {
                objectName: "releases.updated"
                visible: block.screen.updatedLine !== ""
                text: block.screen.updatedLine
                color: Qt.alpha(Theme.text, 0.35)
                font.pixelSize: 11
            }
        }
    }
    ChipRow {
        Layout.fillWidth: true
        labels: block.screen.filterTitles // qmllint disable type
        keys: block.screen.filterKeys // qmllint disable type
        current: block.screen.filter
        prefix: "releases.filter."
        onChosen: index => block.screen.setFilter(index)
    }
    RowLayout {
        objectName: "releases.loading"
        visible: block.screen.content === "loading"
        Layout.topMargin: 30
        Layout.bottomMargin: 30
        spacing: 10

        Symbol {
            name: "arrow.clockwise"
            size: 18
            color: Theme.accent
        }
        OText {
            text: "Loading the release feed…"
            color: Theme.text
            font.pixelSize: TextStyles.subheadline
        }
    }
    ColumnLayout {
        objectName: "releases.failure"
        visible: block.screen.content === "failure"
        Layout.fillWidth: true
        Layout.topMargin: 40
        Layout.bottomMargin: 40
        spacing: 12

        Symbol {
            name: "dot.radiowaves.left.and.right"
            size: 34
            color: Theme.accent
        }
        OText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "The release feed could not be loaded."
            color: Theme.text
            font.pixelSize: TextStyles.headline
            font.bold: true
            wrapMode: Text.Wrap
        }
        OText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Check your connection and try again. Saved episodes still play from Downloads."
            color: Qt.alpha(Theme.text, 0.6)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
        }
        KitButton {
            objectName: "releases.retry"
            Layout.minimumHeight: 44
            text: "Try again"
            onClicked: block.screen.refresh()
        }
    }
    OText {
        objectName: "releases.filterEmpty"
        visible: block.screen.content === "filterEmpty"
        Layout.topMargin: 20
        Layout.bottomMargin: 20
        text: "Nothing in this filter yet."
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.subheadline
    }
    OText {
        objectName: "releases.error"
        Layout.fillWidth: true
        visible: block.screen.errorLine !== ""
        text: block.screen.errorLine
        color: StandardColors.orange
        font.pixelSize: TextStyles.caption
        wrapMode: Text.Wrap
    }
    OText {
        Layout.fillWidth: true
        text: block.screen.footnote
        color: Qt.alpha(Theme.text, 0.4)
        font.pixelSize: 11
        wrapMode: Text.Wrap
    }
}
