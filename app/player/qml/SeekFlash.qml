import QtQuick
import Orvane.Kit

// The jump of a double tap, "+10" or "-10", briefly over the picture.
Rectangle {
    id: flash

    required property string text

    width: label.implicitWidth + 44
    height: label.implicitHeight + 28
    radius: 20
    color: Qt.rgba(0, 0, 0, 0.6)
    Accessible.role: Accessible.StaticText
    Accessible.name: flash.text

    OText {
        id: label

        anchors.centerIn: flash
        text: flash.text
        color: "white"
        font.pixelSize: 26
        font.weight: Font.Black
    }
}
