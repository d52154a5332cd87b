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
                label: "on device"
                tint: Theme.secondary
            }
            LabStat {
                objectName: "storage.cache"
                value: page.screen.cacheText
                label: "cache"
                tint: Theme.accent
            }
            LabStat {
                objectName: "storage.ticks"
                value: page.screen.watchTicksText
                label: "watch ticks"
                tint: StandardColors.yellow
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: "Preferences"
            footnote: "Sizes are measured from the stored value, not estimated. A bucket can be cleared on its own; the app rebuilds defaults the next time it needs them."

            OText {
                objectName: "storage.empty"
                visible: !page.screen.hasBuckets
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                text: "Nothing stored yet."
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
            title: "Caches"
            footnote: "Image and response caches only. Clearing them costs a reload, never a setting."

            HealthFigureRow {
                objectName: "storage.folder"
                title: "Caches folder"
                detail: "Downloaded images, temp files"
                symbol: "folder.fill"
                figure: page.screen.cachesFolderText
            }
            LabDivider {}
            HealthFigureRow {
                objectName: "storage.urlCache"
                title: "URL cache"
                detail: "API responses and artwork"
                symbol: "network"
                figure: page.screen.urlCacheText
            }
            LabDivider {}
            TextButton {
                objectName: "storage.clearCaches"
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                text: "Clear both caches"
                symbol: "trash"
                onClicked: page.screen.askClearCaches()
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: "Rules"
            footnote: "The cap is a target, not a hard limit: the app trims caches on launch when it is exceeded."

            LabRow {
                title: "Clean on launch"
                detail: "Trim caches above the cap"
                symbol: "sparkles"

                FormSwitch {
                    objectName: "storage.autoClean"
                    Accessible.name: "Clean on launch"
                    checked: page.screen.autoClean
                    onToggled: page.screen.autoClean = checked
                }
            }
            LabDivider {}
            LabRow {
                objectName: "storage.cap"
                title: "Cache cap"
                detail: page.screen.capText
                symbol: "gauge.with.dots.needle.33percent"

                Stepper {
                    objectName: "storage.capStepper"
                    title: "Cache cap"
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
                title: "Last cleanup"
                detail: page.screen.lastCleanupText
                symbol: "clock"
            }
        }
        LabCard {
            Layout.fillWidth: true
            title: "Backup"
            footnote: "The backup holds preferences and counters. It does not contain the account password or any token."

            TextButton {
                objectName: "storage.export"
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                text: "Export preferences"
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
                text: "Reset every Orvane Lab setting"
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
