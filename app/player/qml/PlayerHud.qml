import QtQuick
import Orvane.Kit

// The heads-up display of a pan: the scrub target, or the volume or brightness level as a bar.
Rectangle {
    id: hud

    required property string kind
    required property string symbol
    required property string text
    required property real level

    width: Math.min(220, row.implicitWidth + 36)
    height: row.implicitHeight + 26
    radius: 16
    color: Qt.rgba(0, 0, 0, 0.78)
    Accessible.role: Accessible.StaticText
    Accessible.name: hud.kind === "seek" ? hud.text : Math.round(hud.level * 100) + " %"

    Row {
        id: row

        anchors.centerIn: hud
        spacing: 10

        Symbol {
            name: hud.symbol
            size: 22
            color: "white"
        }
        OText {
            visible: hud.kind === "seek"
            anchors.verticalCenter: parent.verticalCenter
            text: hud.text
            color: "white"
            font.pixelSize: 17
            font.weight: Font.Bold
        }
        Item {
            visible: hud.kind !== "seek"
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            height: 6

            Rectangle {
                anchors.fill: parent
                radius: 3
                color: Qt.rgba(1, 1, 1, 0.22)
            }
            Rectangle {
                width: Math.max(4, parent.width * Math.min(1, Math.max(0, hud.level)))
                height: parent.height
                radius: 3
                color: "white"
            }
        }
    }
}
