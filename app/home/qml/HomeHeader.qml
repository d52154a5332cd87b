import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Home
import Orvane.AlertShelves

// The top of the home column: the app header, the subtitle radar banner, the catalogue's backup and
// saved-data notices, the hero or the loading indicator, and the catalogue's error with Retry, which keeps
// the older titles in the hero.
ColumnLayout {
    id: header

    required property HomeScreen screen
    required property HomeAlertShelves shelves
    // The list the column scrolls in.
    property Flickable view

    spacing: 24

    Item {
        Layout.preferredHeight: 0
    }
    OrvaneHeader {
        Layout.fillWidth: true
    }
    SubtitleRadarBanner {
        objectName: "home.radarbanner"
        Layout.fillWidth: true
        shelves: header.shelves
        view: header.view
    }
    Pill {
        objectName: "home.metadataBackup"
        visible: header.screen.backupMetadata
        text: header.screen.backupText
        tint: StandardColors.orange
    }
    Pill {
        objectName: "home.savedData"
        visible: header.screen.savedData
        text: header.screen.savedText
        tint: StandardColors.orange
    }
    NativeHero {
        objectName: "home.hero"
        Layout.fillWidth: true
        visible: header.screen.hero.present
        hero: header.screen.hero
        screen: header.screen
    }
    ColumnLayout {
        objectName: "home.loading"
        Layout.fillWidth: true
        Layout.minimumHeight: 320
        visible: header.screen.showLoading
        spacing: 12
        Accessible.role: Accessible.Indicator
        Accessible.name: header.screen.loadingText

        Item {
            Layout.fillHeight: true
        }
        Symbol {
            id: spinner

            Layout.fillWidth: true
            name: "arrow.clockwise"
            size: 24
            color: Theme.accent

            RotationAnimator {
                target: spinner
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: spinner.visible && !Motion.reduceMotion
            }
        }
        OText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: header.screen.loadingText
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
        }
        Item {
            Layout.fillHeight: true
        }
    }
    NativeError {
        objectName: "home.error"
        Layout.fillWidth: true
        visible: header.screen.error !== ""
        text: header.screen.error
        onRetry: header.screen.retry()
    }
}
