import QtQuick
import Orvane.Kit
import Orvane.Navigation

// Something that offers a context menu: a long press by touch, a right click by mouse, the Menu key or
// Shift+F10 by keyboard open `menu` for `subject`. A tap, a left click, Enter or Space `activated` it.
// While the mouse rests on it, it shows the pointing hand and the buttons' wash over `washTarget` (the
// whole area unless a user names the part it draws as its face), in `washRadius` corners.
FocusScope {
    id: area

    required property MenuModel menu
    property string subject: ""
    property string accessibleName: ""
    property Item washTarget: body
    property real washRadius: 0
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: press.pressed
    default property alias content: body.data

    signal activated

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: area.accessibleName
    Keys.onPressed: event => event.accepted = area.menu.handleKey(event.key, event.modifiers, area.mapToItem(null, area.width / 2, area.height / 2), area.subject)
    Keys.onReturnPressed: area.activated()
    Keys.onEnterPressed: area.activated()
    Keys.onSpacePressed: area.activated()
    Accessible.onPressAction: area.activated()

    Item {
        id: body

        anchors.fill: parent
    }
    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }
    HoverWash {
        parent: area.washTarget
        // Over what the user drew there, as it is the face that the mouse is on.
        z: 1
        radius: area.washRadius
        visible: area.hovered && !area.pressed
    }
    FocusRing {
        visible: area.activeFocus
        innerRadius: 15
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (point, button) => area.menu.openAt(point.scenePosition.x, point.scenePosition.y, area.subject)
    }
    TapHandler {
        id: press

        acceptedButtons: Qt.LeftButton
        onTapped: area.activated()
        onLongPressed: area.menu.openAt(press.point.scenePosition.x, press.point.scenePosition.y, area.subject)
    }
}
