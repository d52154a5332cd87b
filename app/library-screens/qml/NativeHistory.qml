pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.LibraryScreens

// The local watch history, newest first: a row per title with its episode line and progress. A row opens
// its title at its episode; swiping it (or its context menu) removes the title from the history.
NavigationPage {
    id: page

    readonly property HistoryScreen screen: LibraryScreens.history(page)

    title: page.screen.title
    flickable: list

    ListView {
        id: list

        objectName: "history.list"
        anchors.fill: parent
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.screen.rows

        delegate: SwipeRow {
            id: row

            required property int index
            required property real animeId
            required property string title
            required property string line
            required property bool hasProgress
            required property real progress

            objectName: "history.row." + row.index
            width: list.width
            implicitHeight: 78
            text: row.title
            detail: row.line
            progress: row.hasProgress ? row.progress : -1
            subject: String(row.animeId)
            menu: page.screen.rowActions
            onActivated: page.screen.open(row.animeId)
        }
    }
    NativeEmpty {
        objectName: "history.empty"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 16
        visible: page.screen.empty
        title: page.screen.emptyTitle
        detail: page.screen.emptyDetail
        icon: "clock"
    }
    ActionMenu {
        model: page.screen.rowActions
    }
}
