pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.DownloadScreens

// The downloads library: every saved and queued episode with its state and progress. A saved episode
// plays from disk; a failed one can be tried again; any can be removed.
NavigationPage {
    id: page

    readonly property DownloadsScreen screen: DownloadScreens.library(page)

    title: page.screen ? page.screen.title : "Downloads"
    flickable: list

    Column {
        id: notices

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 8

        ErrorNotice {
            objectName: "downloads.indexNote"
            width: notices.width
            visible: page.screen !== null && page.screen.indexNote.length > 0
            text: page.screen ? page.screen.indexNote : ""
        }
        ErrorNotice {
            objectName: "downloads.message"
            width: notices.width
            visible: page.screen !== null && page.screen.message.length > 0
            text: page.screen ? page.screen.message : ""
        }
    }
    ListView {
        id: list

        objectName: "downloads.list"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: notices.bottom
        anchors.bottom: parent.bottom
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.screen ? page.screen.rows : null

        delegate: DownloadRow {
            required property int index

            name: "downloads.row." + index
            objectName: name
            width: list.width
            screen: page.screen
        }
    }
    NativeEmpty {
        objectName: "downloads.empty"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: notices.bottom
        anchors.topMargin: 16
        visible: page.screen !== null && page.screen.empty
        title: page.screen ? page.screen.emptyTitle : ""
        detail: page.screen ? page.screen.emptyDetail : ""
        icon: "arrow.down.circle.fill"
    }
}
