import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Home
import Orvane.AlertShelves

// The top of the For You screen, which scrolls with its picks: the taste this device ranks from, the feed's
// newest Hungarian episodes, and the picks' heading or the empty state.
ColumnLayout {
    id: header

    required property RadarScreen screen
    required property HomeAlertShelves fresh

    spacing: 9

    Item {
        Layout.preferredHeight: 7
    }
    RowLayout {
        spacing: 8

        Symbol {
            name: "sparkles"
            size: 22
            color: Theme.accent
        }
        OText {
            objectName: "radar.title"
            text: header.screen.heading
            color: Theme.text
            font.pixelSize: 26
            font.weight: Font.Black
        }
    }
    OText {
        objectName: "radar.subtitle"
        Layout.fillWidth: true
        text: header.screen.tasteText
        color: Qt.alpha(Theme.text, 0.6)
        font.pixelSize: TextStyles.caption
        wrapMode: Text.Wrap
    }
    Row {
        spacing: 6

        Pill {
            objectName: "radar.watched"
            text: header.screen.watchedText
            tint: Theme.surfaceMark
        }
        Pill {
            objectName: "radar.saved"
            text: header.screen.savedText
            tint: StandardColors.green
        }
        Pill {
            objectName: "radar.genre"
            visible: header.screen.strongestGenre !== ""
            text: header.screen.strongestGenre
            tint: StandardColors.yellow
        }
    }
    Item {
        Layout.preferredHeight: 13
    }
    // The newest episodes of the feed of new Hungarian episodes; hidden with the feed empty.
    ReleaseShelf {
        objectName: "radar.fresh"
        Layout.fillWidth: true
        visible: header.fresh.releaseCount > 0
        shelves: header.fresh
        heading: header.fresh.freshTitle
        showsCount: true
        cardName: "radar.release."
    }
    Item {
        Layout.preferredHeight: 13
    }
    SectionHeading {
        Layout.fillWidth: true
        visible: !header.screen.empty
        title: header.screen.picksHeading
    }
    NativeEmpty {
        objectName: "radar.empty"
        Layout.fillWidth: true
        visible: header.screen.empty
        title: header.screen.emptyTitle
        detail: header.screen.emptyDetail
        icon: "sparkles"
    }
    Item {
        Layout.preferredHeight: 3
    }
}
