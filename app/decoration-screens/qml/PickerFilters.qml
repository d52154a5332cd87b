pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.DecorationScreens

// The controls above the picker's grid: the layer control, the search field, the category chips, the
// filter chips with "Surprise me", and the pair row with the owned counter.
ColumnLayout {
    id: filters

    required property DecorationPickerModel picker
    readonly property list<string> categoryTitles: ["All", "Frames", "Auras", "Weather", "Cosmic", "Arcane", "Seasonal", "Treasure"]
    readonly property list<string> categorySymbols: ["square.grid.2x2.fill", "circle.dashed", "sun.max.fill", "cloud.snow.fill", "sparkles", "flame.fill", "gift.fill", "sparkles.rectangle.stack.fill"]

    spacing: 16

    // A chip of the picker: its idle colours unless the chip says otherwise, and while chosen the page's
    // ground on a capsule of the palette's marks (white in a dark palette, the text colour in a light one).
    component FilterChip: Chip {
        implicitHeight: 34
        horizontalPadding: 12
        font.pixelSize: 12
        selectedFill: Theme.surfaceMark
        selectedInk: Theme.background
        idleFill: Qt.alpha(Theme.surfaceMark, 0.08)
        idleInk: Qt.alpha(Theme.surfaceMark, 0.8)
    }

    SegmentedPicker {
        objectName: "decoration.slot"
        Layout.fillWidth: true
        title: "Layer"
        labels: ["Frame", "Aura"]
        symbols: ["circle.dashed", "sparkles"]
        currentIndex: filters.picker.slot
        onActivated: index => filters.picker.slot = index
    }
    NativeSearchField {
        objectName: "decoration.search"
        Layout.fillWidth: true
        text: filters.picker.search
        prompt: "Search decorations"
        onEdited: text => filters.picker.search = text
    }
    Flickable {
        Layout.fillWidth: true
        Layout.preferredHeight: 38
        contentWidth: categories.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: categories

            y: 2
            spacing: 8

            Repeater {
                model: filters.categoryTitles.length

                FilterChip {
                    required property int index

                    objectName: "decoration.category." + filters.categoryTitles[index]
                    text: filters.categoryTitles[index]
                    symbol: filters.categorySymbols[index]
                    selected: filters.picker.category === index - 1
                    onClicked: filters.picker.category = index - 1
                }
            }
        }
    }
    // The three filters, then "Surprise me" at the trailing edge; in a window too narrow for one row it
    // goes under them.
    Item {
        id: flags

        readonly property real spacing: 8
        readonly property bool oneRow: chosen.width + flags.spacing + surprise.width <= flags.width

        Layout.fillWidth: true
        implicitHeight: flags.oneRow ? surprise.height : chosen.height + flags.spacing + surprise.height

        component FlagChip: FilterChip {
            horizontalPadding: 10
            spacing: 4
            font.pixelSize: 11
            symbolSize: 9
            boldSymbol: true
        }

        Row {
            id: chosen

            spacing: flags.spacing

            FlagChip {
                objectName: "decoration.filter.free"
                text: "Free"
                symbol: "gift.fill"
                selected: filters.picker.onlyFree
                onClicked: filters.picker.onlyFree = !filters.picker.onlyFree
            }
            FlagChip {
                objectName: "decoration.filter.owned"
                text: "Owned"
                symbol: "checkmark.seal.fill"
                selected: filters.picker.onlyOwned
                onClicked: filters.picker.onlyOwned = !filters.picker.onlyOwned
            }
            FlagChip {
                objectName: "decoration.filter.favourites"
                text: "Favourites"
                symbol: "star.fill"
                selected: filters.picker.onlyFavourites
                onClicked: filters.picker.onlyFavourites = !filters.picker.onlyFavourites
            }
        }
        FilterChip {
            id: surprise

            objectName: "decoration.surprise"
            x: flags.oneRow ? flags.width - surprise.width : 0
            y: flags.oneRow ? 0 : chosen.height + flags.spacing
            text: "Surprise me"
            symbol: "dice.fill"
            symbolSize: 12
            boldSymbol: true
            idleInk: Theme.accent
            idleFill: Qt.alpha(Theme.accent, 0.2)
            onClicked: filters.picker.surpriseMe()
        }
    }
    // The two pair chips, then the owned counter at the trailing edge; in a window too narrow for one row
    // the counter goes under them, so that neither chip is cut short.
    Item {
        id: pair

        readonly property real spacing: 9
        readonly property bool oneRow: pairChips.width + pair.spacing + ownedCount.implicitWidth <= pair.width

        Layout.fillWidth: true
        implicitHeight: pair.oneRow ? pairChips.height : pairChips.height + pair.spacing + ownedCount.implicitHeight

        Row {
            id: pairChips

            spacing: pair.spacing

            FilterChip {
                objectName: "decoration.randomize"
                text: "Surprise look"
                symbol: "dice"
                font.pixelSize: 12
                symbolSize: 11.5
                idleInk: Theme.accent
                idleFill: Qt.alpha(Theme.accent, 0.22)
                onClicked: filters.picker.surprise()
            }
            FilterChip {
                objectName: "decoration.match"
                text: "Match the pair"
                symbol: "link"
                font.pixelSize: 12
                symbolSize: 11.5
                idleInk: Qt.alpha(Theme.text, 0.8)
                idleFill: Qt.alpha(Theme.surfaceMark, 0.07)
                onClicked: filters.picker.matchPair()
            }
        }
        OText {
            id: ownedCount

            objectName: "decoration.ownedCount"
            x: pair.width - ownedCount.width
            y: pair.oneRow ? (pairChips.height - ownedCount.height) / 2 : pairChips.height + pair.spacing
            text: filters.picker.countText
            color: Qt.alpha(Theme.text, 0.45)
            font.family: "monospace"
            font.pixelSize: 11
            font.bold: true
        }
    }
}
