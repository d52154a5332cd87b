pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Controls as Controls
import Orvane.Browse

// The watch history with a search field: a row per series with its last episode, which reopens the
// series at that episode. A swipe, a right click or the row's menu deletes a series; "Clear" empties the
// whole history after a confirmation.
NavigationPage {
    id: page

    readonly property History8Screen screen: BrowseScreens.history(page)

    title: page.screen.title
    flickable: list
    trailingItems: [
        BarButton {
            objectName: "history.clear"
            text: page.screen.clearLabel
            enabled: page.screen.canClear
            opacity: enabled ? 1 : 0.4
            onClicked: page.screen.askToClear()
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Controls.NativeSearchField {
            objectName: "history.search"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: page.screen.query
            prompt: page.screen.prompt
            onEdited: text => page.screen.setQuery(text)
        }
        OText {
            objectName: "history.empty"
            Layout.fillWidth: true
            Layout.margins: 20
            visible: page.screen.showsEmpty
            text: page.screen.emptyText
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: page.screen.emptyText
        }
        ListView {
            id: list

            objectName: "history.list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            // Rows are made as they come into view, never ahead of it: a row made ahead is made between
            // frames, and a search that empties the list meanwhile leaves the list waiting on a row that is gone.
            cacheBuffer: 0
            model: page.screen.rows

            delegate: SwipeRow {
                id: row

                required property int index
                required property real animeId
                required property string title
                required property string cover
                required property string subtitle
                required property int episode
                required property anime anime

                objectName: "history.row." + row.animeId
                width: list.width
                implicitHeight: 74
                text: row.title
                detail: row.subtitle
                artwork: row.cover
                subject: String(row.animeId)
                menu: page.screen.rowActions
                onActivated: Navigator.openTitle(row.anime, row.episode)
            }
        }
    }
    ActionMenu {
        model: page.screen.rowActions
    }
    AlertDialog {
        model: page.screen.clearQuestion
    }
}
