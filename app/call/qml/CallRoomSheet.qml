import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.Call

// The call room as the chat presents it: a sheet of the room's own height, made while a room is open.
Sheet {
    id: sheet

    property CallRoom room: null

    accessibleName: sheet.room ? sheet.room.title : ""
    fill: Theme.background
    neededHeight: (loader.item as CallRoomView)?.implicitHeight ?? 0

    Loader {
        id: loader

        anchors.fill: parent
        active: sheet.room !== null
        // Not a bound component: the sheet's layer makes it in a context of its own.
        sourceComponent: CallRoomView {
            room: sheet.room // qmllint disable unqualified
        }
    }
}
