import QtQuick
import Orvane.Kit

// A counter of the header: a symbol and a number on a capsule of its colour.
Rectangle {
    id: chip

    required property string symbol
    required property string text
    required property color tint
    required property real fillOpacity

    implicitWidth: content.implicitWidth + 22
    implicitHeight: content.implicitHeight + 12
    radius: height / 2
    color: Qt.alpha(chip.tint, chip.fillOpacity)
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.text

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 4

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.symbol
            size: 13
            color: chip.tint
        }
        OText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            color: chip.tint
            font.pixelSize: 12
            font.weight: Font.Black
        }
    }
}
