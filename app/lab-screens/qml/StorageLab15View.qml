pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.LabKit
import Orvane.LabScreens

// The Storage & Data room: what the app keeps on this device, the caches, the rules, and the backup,
// report and reset; every clearing behind its question.
NavigationPage {
    id: page

    readonly property StorageScreen screen: LabScreens.storage(page, page.lifecycle)

    title: page.screen.title
    flickable: form

    FormPage {
        id: form

        objectName: "storage.form"
        anchors.fill: parent
        columnTop: 16
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            LabStat {
                objectName: "storage.onDevice"
                value: page.screen.onDeviceText
                label: page.screen.texts.onDevice
                tint: Theme.secondary
            }
            LabStat {
                objectName: "storage.cache"
                value: page.screen.cacheText
                label: page.screen.texts.cache
                tint: Theme.accent
            }
            LabStat {
                objectName: "storage.ticks"
                value: page.screen.watchTicksText
                label: page.screen.texts.watchTicks
                tint: StandardColors.yellow
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.preferences
            footnote: page.screen.texts.preferencesNote

            OText {
                objectName: "storage.empty"
                visible: !page.screen.hasBuckets
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                text: page.screen.texts.nothingStored
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.footnote
            }
            Repeater {
                model: page.screen.buckets

                ColumnLayout {
                    id: bucket

                    required property string name
                    required property string title
                    required property string detail
                    required property string size

                    Layout.fillWidth: true
                    spacing: 0

                    StorageBucketRow {
                        name: bucket.name
                        title: bucket.title
                        detail: bucket.detail
                        size: bucket.size
                        onChosen: name => page.screen.askClearBucket(name)
                    }
                    LabDivider {}
                }
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.caches
            footnote: page.screen.texts.cachesNote

            HealthFigureRow {
                objectName: "storage.folder"
                title: page.screen.texts.cachesFolder
                detail: page.screen.texts.cachesFolderDetail
                symbol: "folder.fill"
                figure: page.screen.cachesFolderText
            }
            LabDivider {}
            HealthFigureRow {
                objectName: "storage.urlCache"
                title: page.screen.texts.urlCache
                detail: page.screen.texts.urlCacheDetail
                symbol: "network"
                figure: page.screen.urlCacheText
            }
            LabDivider {}
            TextButton {
                objectName: "storage.clearCaches"
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                text: page.screen.texts.clearCaches
                symbol: "trash"
                onClicked: page.screen.askClearCaches()
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.rules
            footnote: page.screen.texts.rulesNote

            LabRow {
                title: page.screen.texts.cleanOnLaunch
                detail: page.screen.texts.cleanOnLaunchDetail
                symbol: "sparkles"

                FormSwitch {
                    objectName: "storage.autoClean"
                    Accessible.name: page.screen.texts.cleanOnLaunch
                    checked: page.screen.autoClean
                    onToggled: page.screen.autoClean = checked
                }
            }
            LabDivider {}
            LabRow {
                objectName: "storage.cap"
                title: page.screen.texts.cacheCap
                detail: page.screen.capText
                symbol: "gauge.with.dots.needle.33percent"

                Stepper {
                    objectName: "storage.capStepper"
                    title: page.screen.texts.cacheCap
                    from: page.screen.minCapMB
                    to: page.screen.maxCapMB
                    stepSize: page.screen.capStepMB
                    value: page.screen.capMB
                    onValueModified: page.screen.capMB = value
                }
            }
            LabDivider {}
            LabRow {
                objectName: "storage.lastCleanup"
                title: page.screen.texts.lastCleanup
                detail: page.screen.lastCleanupText
                symbol: "clock"
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: page.screen.texts.backup
            footnote: page.screen.texts.backupNote

            TextButton {
                objectName: "storage.export"
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                text: page.screen.texts.exportPreferences
                symbol: "square.and.arrow.up"
                onClicked: page.screen.exportPreferences()
            }
            LabDivider {}
            TextButton {
                objectName: "storage.copy"
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                text: page.screen.copyText
                symbol: page.screen.copySymbol
                onClicked: page.screen.copyReport()
            }
            LabDivider {}
            TextButton {
                objectName: "storage.reset"
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                text: page.screen.texts.resetLab
                symbol: "arrow.counterclockwise"
                destructive: true
                onClicked: page.screen.askReset()
            }
        }
    }
    AlertDialog {
        model: page.screen.bucketQuestion
    }
    AlertDialog {
        model: page.screen.cachesQuestion
    }
    AlertDialog {
        model: page.screen.resetQuestion
    }
    ShareDialog {
        model: page.screen.share
    }
}
