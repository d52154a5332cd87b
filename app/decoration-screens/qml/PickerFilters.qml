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

    SegmentedPicker {
        objectName: "decoration.slot"
        Layout.fillWidth: true
        title: "Layer"
        labels: ["Frame", "Aura"]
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

                ChipButton {
                    required property int index

                    objectName: "decoration.category." + filters.categoryTitles[index]
                    title: filters.categoryTitles[index]
                    symbol: filters.categorySymbols[index]
                    selected: filters.picker.category === index - 1
                    onActivated: filters.picker.category = index - 1
                }
            }
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8

        ChipButton {
            objectName: "decoration.filter.free"
            title: "Free"
            symbol: "gift.fill"
            titleSize: 11
            symbolSize: 9
            selected: filters.picker.onlyFree
            onActivated: filters.picker.onlyFree = !filters.picker.onlyFree
        }
        ChipButton {
            objectName: "decoration.filter.owned"
            title: "Owned"
            symbol: "checkmark.seal.fill"
            titleSize: 11
            symbolSize: 9
            selected: filters.picker.onlyOwned
            onActivated: filters.picker.onlyOwned = !filters.picker.onlyOwned
        }
        ChipButton {
            objectName: "decoration.filter.favourites"
            title: "Favourites"
            symbol: "star.fill"
            titleSize: 11
            symbolSize: 9
            selected: filters.picker.onlyFavourites
            onActivated: filters.picker.onlyFavourites = !filters.picker.onlyFavourites
        }
        ChipButton {
            objectName: "decoration.surprise"
            title: "Surprise me"
            symbol: "dice.fill"
            ink: Theme.accent
            fill: Qt.alpha(Theme.accent, 0.2)
            onActivated: filters.picker.surpriseMe()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 9

        ChipButton {
            objectName: "decoration.randomize"
            title: "Surprise look"
            symbol: "dice"
            titleSize: 11.5
            symbolSize: 11.5
            ink: Theme.accent
            fill: Qt.alpha(Theme.accent, 0.22)
            onActivated: filters.picker.surprise()
        }
        ChipButton {
            objectName: "decoration.match"
            title: "Match the pair"
            symbol: "link"
            titleSize: 11.5
            symbolSize: 11.5
            ink: Qt.alpha(Theme.text, 0.8)
            fill: Qt.alpha(Theme.surfaceMark, 0.07)
            onActivated: filters.picker.matchPair()
        }
        Item {
            Layout.fillWidth: true
        }
        OText {
            objectName: "decoration.ownedCount"
            text: filters.picker.countText
            color: Qt.alpha(Theme.text, 0.45)
            font.family: "monospace"
            font.pixelSize: 11
            font.bold: true
        }
    }
}
