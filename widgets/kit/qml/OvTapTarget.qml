import QtQuick
import Orvane.Widgets.Kit

// A place that opens a link of the app when tapped, clicked, or pressed with Return or Space once it has
// the focus, and that assistive tools see as a link named by `label`. Without a link it is plain content.
Item {
    id: target

    // The address opened; empty for none.
    property string link
    required property string label

    activeFocusOnTab: target.link !== ""
    Accessible.role: target.link !== "" ? Accessible.Link : Accessible.StaticText
    Accessible.name: target.label
    Accessible.focusable: target.link !== ""
    Accessible.onPressAction: OvKit.open(target.link)
    Keys.onReturnPressed: OvKit.open(target.link)
    Keys.onSpacePressed: OvKit.open(target.link)

    MouseArea {
        anchors.fill: parent
        enabled: target.link !== ""
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: OvKit.open(target.link)
    }
    Rectangle {
        anchors.fill: parent
        z: 1
        visible: target.activeFocus
        color: "transparent"
        radius: 6
        border.width: 2
        border.color: OvKit.violet
    }
}
