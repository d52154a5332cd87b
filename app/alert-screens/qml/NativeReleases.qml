pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.AlertScreens

// "New in Hungarian": the episodes whose Hungarian subtitle went live, grouped by day, under three
// filters. It refreshes when shown (at most every two minutes), and at once when pulled, on F5, from the
// toolbar and from "Try again"; a row opens its title.
NavigationPage {
    id: page

    readonly property ReleasesScreen screen: AlertScreens.releases(page, page.lifecycle)

    title: page.screen.heading
    objectName: "releases"
    flickable: list
    Keys.onPressed: event => event.accepted = page.screen.refresher.handleKey(event.key)
    trailingItems: [
        BarButton {
            objectName: "releases.refresh"
            symbol: "arrow.clockwise"
            text: "Refresh releases"
            showsText: false
            onClicked: page.screen.refresh()
        }
    ]

    RefreshableList {
        id: list

        objectName: "releases.list"
        anchors.fill: parent
        refresher: page.screen.refresher
        model: page.screen.content === "sections" ? page.screen.rows : null
        spacing: 10
        leftMargin: 16
        rightMargin: 16
        activeFocusOnTab: true
        section.property: "section"
        section.delegate: SectionHeading {
            required property string section

            width: list.width - 32
            title: section
        }
        header: ColumnLayout {
            width: list.width - 32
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
                            text: page.screen.countLine
                            color: Theme.text
                            font.pixelSize: 13
                            font.bold: true
                        }
                        Pill {
                            objectName: "releases.savedCopy"
                            visible: page.screen.savedCopy
                            text: "Saved copy"
                            tint: StandardColors.orange
                        }
                    }
                    OText {
                        Layout.fillWidth: true
                        text: page.screen.explanation
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: TextStyles.caption
                        wrapMode: Text.Wrap
                    }
                    OText {
                        objectName: "releases.updated"
                        visible: page.screen.updatedLine !== ""
                        text: page.screen.updatedLine
                        color: Qt.alpha(Theme.text, 0.35)
                        font.pixelSize: 11
                    }
                }
            }
            ChipRow {
                Layout.fillWidth: true
                labels: page.screen.filterTitles // qmllint disable
                keys: page.screen.filterKeys // qmllint disable
                current: page.screen.filter
                prefix: "releases.filter."
                onChosen: index => page.screen.setFilter(index)
            }
            RowLayout {
                objectName: "releases.loading"
                visible: page.screen.content === "loading"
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
                visible: page.screen.content === "failure"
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
                    onClicked: page.screen.refresh()
                }
            }
            OText {
                objectName: "releases.filterEmpty"
                visible: page.screen.content === "filterEmpty"
                Layout.topMargin: 20
                Layout.bottomMargin: 20
                text: "Nothing in this filter yet."
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.subheadline
            }
        }
        footer: ColumnLayout {
            width: list.width - 32
            spacing: 8

            OText {
                objectName: "releases.error"
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: page.screen.errorLine !== ""
                text: page.screen.errorLine
                color: StandardColors.orange
                font.pixelSize: TextStyles.caption
                wrapMode: Text.Wrap
            }
            OText {
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                text: page.screen.footnote
                color: Qt.alpha(Theme.text, 0.4)
                font.pixelSize: 11
                wrapMode: Text.Wrap
            }
        }
        delegate: AlertRowItem {
            id: release

            required property int index
            required property string key
            required property real animeId
            required property string line
            required property string pill
            required property string cover
            required property bool flag
            required property string accessibleName

            objectName: "releases.row." + release.index
            width: list.width - 32
            lineText: release.line
            detailText: release.flag ? "NEW SERIES" : ""
            pillText: release.pill
            coverSource: release.cover
            spokenName: release.accessibleName
            onActivated: page.screen.open(release.animeId)
        }
    }
}
