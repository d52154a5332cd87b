import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Browse

// The filter menus of a browse screen on one panel: genre and sort in every mode; then format and year in
// the Search mode, season and year in the Seasonal one.
Rectangle {
    id: panel

    required property BrowseScreen screen

    implicitHeight: rows.implicitHeight + 20
    radius: 16
    color: Theme.panel

    ColumnLayout {
        id: rows

        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            BrowseMenu {
                objectName: "browse.genre"
                label: panel.screen.genreTitle
                model: panel.screen.genreLabels
                currentIndex: panel.screen.genreIndex
                onActivated: index => panel.screen.chooseGenre(index)
            }
            BrowseMenu {
                objectName: "browse.sort"
                label: panel.screen.sortTitle
                model: panel.screen.sortLabels
                currentIndex: panel.screen.sortIndex
                onActivated: index => panel.screen.chooseSort(index)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: panel.screen.showsFormat || panel.screen.showsSeason
            spacing: 8

            BrowseMenu {
                objectName: "browse.format"
                visible: panel.screen.showsFormat
                label: panel.screen.formatTitle
                model: panel.screen.formatLabels
                currentIndex: panel.screen.formatIndex
                onActivated: index => panel.screen.chooseFormat(index)
            }
            BrowseMenu {
                objectName: "browse.season"
                visible: panel.screen.showsSeason
                label: panel.screen.seasonTitle
                model: panel.screen.seasonLabels
                currentIndex: panel.screen.seasonIndex
                onActivated: index => panel.screen.chooseSeason(index)
            }
            BrowseMenu {
                objectName: "browse.year"
                label: panel.screen.yearTitle
                model: panel.screen.yearLabels
                currentIndex: panel.screen.yearIndex
                onActivated: index => panel.screen.chooseYear(index)
            }
        }
    }
}
