import QtQuick
import Orvane.Kit

// One of the header's two layer buttons: the layer's word over the name worn in it; the browsed layer's
// pill is tinted.
ButtonBase {
    id: pill

    required property string layerWord
    required property string wornName
    required property bool browsed

    implicitWidth: Math.max(74, column.implicitWidth + 18)
    implicitHeight: column.implicitHeight + 10
    Accessible.name: pill.layerWord + " " + pill.wornName

    background: Rectangle {
        radius: 10
        color: pill.browsed ? Qt.alpha(Theme.accent, 0.22) : Qt.alpha(Theme.surfaceMark, 0.06)
        border.width: 1
        border.color: pill.browsed ? Qt.alpha(Theme.accent, 0.6) : "transparent"

        FocusRing {
            visible: pill.visualFocus
            innerRadius: 10
        }
    }
    contentItem: Item {
        Column {
            id: column

            anchors.left: parent.left
            anchors.leftMargin: 9
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1

            OText {
                text: pill.layerWord
                color: Qt.alpha(Theme.text, 0.45)
                font.pixelSize: 8
                font.weight: Font.ExtraBold
                font.letterSpacing: 0.8
            }
            OText {
                width: Math.min(implicitWidth, 140)
                text: pill.wornName
                color: Qt.alpha(Theme.surfaceMark, pill.browsed ? 1 : 0.7)
                font.pixelSize: 11
                font.bold: true
            }
        }
    }
}
