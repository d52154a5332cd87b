import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.AlertScreens

// The top of the subtitle radar: the language chips, the window of days and the empty state.
ColumnLayout {
    id: block

    // Set by the list that shows it.
    property SubtitleRadarScreen screen
    spacing: 16

    ChipRow {
        Layout.fillWidth: true
        Layout.topMargin: 8
        labels: ["Everything", "Hungarian", "English"]
        keys: ["all", "hu", "en"]
        fills: [Theme.accent, AlertScreens.hungarianColor, AlertScreens.englishColor]
        current: block.screen.filter + 1
        prefix: "radar.filter."
        onChosen: index => block.screen.setFilter(index - 1)
    }
    SegmentedPicker {
        objectName: "radar.window"
        Layout.fillWidth: true
        title: "Window"
        labels: ["7 days", "14 days", "30 days"]
        currentIndex: block.screen.window === 7 ? 0 : block.screen.window === 14 ? 1 : 2
        onActivated: index => block.screen.setWindow(index === 0 ? 7 : index === 1 ? 14 : 30)
    }
    NativeEmpty {
        objectName: "radar.empty"
        Layout.fillWidth: true
        Layout.topMargin: 40
        visible: block.screen.empty
        title: "No subtitle drops yet"
        detail: "Nothing has been published in this window and language."
        icon: "captions.bubble"
    }
}
