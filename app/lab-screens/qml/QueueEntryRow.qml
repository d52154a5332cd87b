pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.LabScreens

// One queued episode: its title, "Episode n" and the pin mark. Swiping it (or its context menu) reaches its
// actions. In the edit mode it shows a delete control and a drag handle: a row dropped lands where it was
// let go.
Item {
    id: entry

    required property int index
    required property string entryId
    required property string title
    required property string episodeText
    required property bool pinned
    required property QueueScreen screen

    readonly property real rowHeight: 64

    objectName: "queue.entry." + entry.index
    implicitHeight: entry.rowHeight
    z: handle.pressed ? 2 : 0
    transform: Translate {
        y: handle.pressed ? handle.travel : 0
    }

    SwipeRow {
        id: row

        anchors.fill: parent
        anchors.leftMargin: entry.screen.editing ? 40 : 0
        anchors.rightMargin: entry.screen.editing ? 40 : 0
        text: entry.title
        detail: entry.episodeText
        subject: entry.entryId
        menu: entry.screen.rowActions
        trailingSymbol: entry.pinned ? "pin.fill" : ""
        accessibleName: entry.title + ", " + entry.episodeText + (entry.pinned ? ", pinned" : "")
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
        Accessible.name: "Delete " + entry.title
        onClicked: entry.screen.removeRow(entry.index)
    }
    Symbol {
        objectName: "queue.entry." + entry.index + ".handle"
        visible: entry.screen.editing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: 10
        name: "line.3.horizontal"
        size: 20
        color: Qt.alpha(Theme.text, 0.5)
        Accessible.role: Accessible.Grip
        Accessible.name: "Reorder " + entry.title

        // A mouse area rather than a drag handler: it keeps the list's flick from taking the drag over.
        MouseArea {
            id: handle

            // How far the row has been dragged, in the list's coordinates.
            property real travel: 0
            property real grabY: 0

            anchors.fill: parent
            anchors.margins: -12
            enabled: entry.screen.editing
            preventStealing: true
            cursorShape: Qt.SizeVerCursor
            onPressed: mouse => {
                handle.grabY = handle.mapToItem(entry.parent, mouse.x, mouse.y).y;
                handle.travel = 0;
            }
            onPositionChanged: mouse => handle.travel = handle.mapToItem(entry.parent, mouse.x, mouse.y).y - handle.grabY
            onReleased: entry.screen.moveRow(entry.index, entry.index + Math.round(handle.travel / entry.rowHeight))
        }
    }
}
