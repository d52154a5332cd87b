pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.LabKit
import Orvane.LabScreens

// The Shortcuts room: the title to continue, three pin slots, the first pin's share text and watch page
// with the home link, and the app's link forms with a copy and a test. The picker pins titles.
NavigationPage {
    id: page

    readonly property ShortcutsScreen screen: LabScreens.shortcuts(page, page.lifecycle)

    title: page.screen.title
    flickable: form

    FormPage {
        id: form

        objectName: "shortcuts.form"
        anchors.fill: parent
        columnTop: 16
        spacing: 16

        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.continueCard
            footnote: page.screen.texts.continueNote

            OText {
                objectName: "shortcuts.continue.empty"
                visible: !page.screen.hasContinue
                Layout.fillWidth: true
                Layout.topMargin: 14
                Layout.bottomMargin: 14
                text: page.screen.texts.nothingWatched
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
            RowLayout {
                visible: page.screen.hasContinue
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                spacing: 12

                AnimeArtwork {
                    Layout.preferredWidth: 46
                    Layout.preferredHeight: 62
                    source: page.screen.continueCover
                    radius: 8
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 3

                    OText {
                        objectName: "shortcuts.continue.title"
                        Layout.fillWidth: true
                        text: page.screen.continueTitle
                        color: Theme.text
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    OText {
                        objectName: "shortcuts.continue.episode"
                        Layout.fillWidth: true
                        text: page.screen.continueEpisode
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: 12
                    }
                    OText {
                        objectName: "shortcuts.continue.date"
                        Layout.fillWidth: true
                        text: page.screen.continueDate
                        color: Qt.alpha(Theme.text, 0.35)
                        font.pixelSize: 11
                    }
                }
            }
            LabDivider {
                visible: page.screen.hasContinue
            }
            RowLayout {
                visible: page.screen.hasContinue
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                spacing: 10

                TextButton {
                    objectName: "shortcuts.continue.open"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    prominent: true
                    radius: 11
                    text: page.screen.texts.openInApp
                    symbol: "arrow.up.forward.app.fill"
                    font.pixelSize: 13
                    onClicked: page.screen.openContinue()
                }
                TextButton {
                    objectName: "shortcuts.continue.copy"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    centred: true
                    radius: 11
                    text: page.screen.continueCopyText
                    symbol: page.screen.continueCopySymbol
                    font.pixelSize: 13
                    onClicked: page.screen.copyContinue()
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.pinned
            footnote: page.screen.texts.pinnedNote

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                spacing: 10

                Repeater {
                    model: page.screen.pinSlots

                    ShortcutSlot {
                        screen: page.screen
                    }
                }
            }
            LabDivider {}
            TextButton {
                objectName: "shortcuts.pick"
                Layout.topMargin: 2
                Layout.bottomMargin: 2
                text: page.screen.pinsButtonText
                symbol: "pin.fill"
                font.pixelSize: 13
                onClicked: page.screen.openPicker()
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.links
            footnote: page.screen.texts.linksNote

            LabRow {
                visible: page.screen.hasFirstPin
                title: page.screen.shareRowTitle
                detail: page.screen.texts.shareDetail
                symbol: "square.and.arrow.up"

                TextButton {
                    objectName: "shortcuts.share"
                    symbol: "square.and.arrow.up"
                    symbolSize: 18
                    Accessible.name: page.screen.shareRowTitle
                    onClicked: page.screen.shareFirstPin()
                }
            }
            LabDivider {
                visible: page.screen.hasFirstPin
            }
            LabRow {
                visible: page.screen.hasFirstPin
                title: page.screen.texts.watchPage
                detail: page.screen.texts.watchPageDetail
                symbol: "safari.fill"

                TextButton {
                    objectName: "shortcuts.watchPage"
                    text: page.screen.texts.open
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    Accessible.name: page.screen.texts.openWatchPage
                    onClicked: page.screen.openWatchPage()
                }
            }
            OText {
                objectName: "shortcuts.linksEmpty"
                visible: !page.screen.hasFirstPin
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                text: page.screen.texts.unlockSharing
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: 13
            }
            LabDivider {}
            LabRow {
                title: page.screen.texts.homeRail
                detail: page.screen.texts.homeRailDetail
                symbol: "house.fill"

                TextButton {
                    objectName: "shortcuts.home"
                    text: page.screen.texts.open
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    Accessible.name: page.screen.texts.openHomeRail
                    onClicked: page.screen.openHome()
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.urlScheme
            footnote: page.screen.texts.urlSchemeNote

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                spacing: 8

                Repeater {
                    model: page.screen.schemeExamples

                    Rectangle {
                        id: example

                        required property int index
                        required property string modelData

                        Layout.fillWidth: true
                        implicitHeight: line.implicitHeight + 14
                        radius: 8
                        color: Qt.rgba(0, 0, 0, Theme.light ? 0.06 : 0.35)

                        OText {
                            id: line

                            objectName: "shortcuts.example." + example.index
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.rightMargin: 10
                            verticalAlignment: Text.AlignVCenter
                            text: example.modelData
                            color: Theme.secondary
                            font.family: "DejaVu Sans Mono"
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            wrapMode: Text.WrapAnywhere
                        }
                    }
                }
            }
            LabDivider {}
            TextButton {
                objectName: "shortcuts.copyScheme"
                Layout.topMargin: 2
                Layout.bottomMargin: 2
                text: page.screen.schemeCopyText
                symbol: page.screen.schemeCopySymbol
                font.pixelSize: 13
                onClicked: page.screen.copyScheme()
            }
            LabDivider {}
            TextButton {
                objectName: "shortcuts.test"
                Layout.topMargin: 2
                Layout.bottomMargin: 2
                text: page.screen.texts.testDeepLink
                symbol: "testtube.2"
                font.pixelSize: 13
                onClicked: page.screen.testDeepLink()
            }
        }
    }
    ShortcutPicker {
        screen: page.screen
    }
    ShareDialog {
        model: page.screen.share
    }
    ActionMenu {
        model: page.screen.pinMenu
    }
}
