pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.DecorationScreens

// The avatar-decoration picker: the worn pair on a large avatar, the catalogue one layer at a time as a
// grid of tiles under the category and filter chips, and the bar that buys, takes off and keeps.
NavigationPage {
    id: page

    readonly property DecorationPickerModel picker: DecorationScreens.pickerFor(page, page.lifecycle, page.navigation)
    readonly property int columns: Math.max(1, Math.floor((grid.width + 12) / (96 + 12)))

    title: "Avatar decorations"
    flickable: grid
    trailingItems: [
        BarButton {
            objectName: "decoration.done"
            text: "Done"
            font.bold: true
            onClicked: page.picker.keep()
        }
    ]

    GridView {
        id: grid

        objectName: "decoration.grid"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 4
        anchors.bottomMargin: bottomBar.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Tiles are made as they come into view, never ahead of it: a tile made ahead is made between
        // frames, and a search that empties the grid meanwhile leaves the grid waiting on a row that is gone.
        cacheBuffer: 0
        cellWidth: (grid.width - 12) / page.columns
        cellHeight: 74 + 7 + 26 + 14
        model: page.picker.tiles
        // The controls above the grid ride on its content, since a page made by the navigation stack
        // cannot instantiate a grid's own header; the bottom margin clears the bar.
        topMargin: controls.height
        bottomMargin: 96
        onTopMarginChanged: grid.contentY = -grid.topMargin

        Column {
            id: controls

            parent: grid.contentItem
            y: -controls.height
            width: grid.width - 12
            topPadding: 8
            bottomPadding: 16
            spacing: 16

            PickerHeader {
                width: parent.width
                picker: page.picker
            }
            PickerFilters {
                width: parent.width
                picker: page.picker
            }
            OText {
                objectName: "decoration.empty"
                visible: page.picker.empty
                width: parent.width
                height: 120
                text: "Nothing matches here yet."
                color: Qt.alpha(Theme.text, 0.6)
                font.pixelSize: TextStyles.subheadline
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        delegate: Item {
            id: cell

            required property string decorationId
            required property bool none
            required property string name
            required property bool selected
            required property bool owned
            required property bool favourite
            required property int price
            required property color rarityColor

            width: grid.cellWidth
            height: grid.cellHeight

            DecorationTile {
                visible: !cell.none
                enabled: !cell.none
                objectName: "decoration." + cell.decorationId
                width: cell.width - 12
                menu: page.picker.tileMenu
                decorationId: cell.decorationId
                name: cell.name
                selected: cell.selected
                owned: cell.owned
                favourite: cell.favourite
                price: cell.price
                rarityColor: cell.rarityColor
                onActivated: page.picker.tapTile(cell.decorationId)
            }
            NoneTile {
                visible: cell.none
                enabled: cell.none
                objectName: "decoration.none"
                width: cell.width - 12
                selected: cell.selected
                onClicked: page.picker.clearLayer()
            }
        }
    }
    PickerBottomBar {
        id: bottomBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        picker: page.picker
    }
    ActionMenu {
        model: page.picker.tileMenu
    }
}
