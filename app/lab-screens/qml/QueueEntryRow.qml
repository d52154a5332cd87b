pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.LabScreens

// One queued episode: its title, "Episode n" and the pin mark. A swipe from the leading edge marks it
// watched, one from the trailing edge offers its pin and its removal; its context menu and Alt with the
// arrow keys reach the rest. In the edit mode it shows a delete control and a grip: while a row is dragged
// the others make room where it would land, and a row dropped lands where it was let go.
Item {
    id: entry

    required property int index
    required property string entryId
    required property string title
    required property string episodeText
    required property bool pinned
    required property string accessibleName
    required property string deleteName
    required property QueueScreen screen

    implicitHeight: row.implicitHeight
    // The delete control moves with the row, so the whole entry follows the grip.
    z: row.reordering ? 2 : 0
    transform: Translate {
        y: row.reorderTravel
    }

    SwipeRow {
        id: row

        objectName: "queue.entry." + entry.index
        anchors.fill: parent
        anchors.leftMargin: entry.screen.editing ? 40 : 0
        surface: Theme.panel
        inset: 6
        text: entry.title
        detail: entry.episodeText
        subject: entry.entryId
        menu: entry.screen.rowActions
        leadingMenu: entry.screen.leadingActions
        trailingSymbol: entry.pinned ? "pin.fill" : ""
        accessibleName: entry.accessibleName
        reorderable: entry.screen.editing
        reorderName: entry.screen.reorderName(entry.title)
        followsReorder: false
        Keys.onPressed: event => event.accepted = entry.screen.handleRowKey(entry.entryId, event.key, event.modifiers) || row.menu.handleKey(event.key, event.modifiers, row.mapToItem(null, row.width / 2, row.height / 2), entry.entryId)
        onReorderMoved: steps => entry.screen.dragRow(entry.entryId, steps)
        onReordered: steps => entry.screen.dropRow(entry.entryId, steps)
    }
    TextButton {
        objectName: "queue.entry." + entry.index + ".delete"
        visible: entry.screen.editing
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        symbol: "minus.circle.fill"
        symbolSize: 20
        destructive: true
        Accessible.name: entry.deleteName
        onClicked: entry.screen.removeRow(entry.index)
    }
}
