import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One full-width action of the update sheet: a symbol and a title, white on the accent or, as `quiet`,
// the accent on the panel.
TextButton {
    id: action

    property bool quiet: false

    Layout.fillWidth: true
    implicitHeight: Math.max(48, implicitContentHeight + 26)
    prominent: !action.quiet
    centred: true
    radius: 14
    symbolSize: 14
    font.pixelSize: 14
    font.weight: Font.DemiBold

    Rectangle {
        z: -1
        parent: action.background
        anchors.fill: parent
        radius: action.radius
        visible: action.quiet
        color: Theme.panel
    }
}
