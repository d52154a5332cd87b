import QtQuick
import Orvane.Kit

// One number tile of the statistics: a tinted symbol, the figure and its caption, on a panel card.
Rectangle {
    id: card

    required property string icon
    required property string value
    required property string label
    required property color tint

    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: Theme.panel
    Accessible.role: Accessible.StaticText
    Accessible.name: card.value + " " + card.label

    Column {
        id: column

        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 8

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: card.icon
            size: 22
            color: card.tint
        }
        OText {
            width: parent.width
            text: card.value
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Black
            horizontalAlignment: Text.AlignHCenter
        }
        OText {
            width: parent.width
            text: card.label
            color: Qt.alpha(Theme.text, 0.6)
            font.pixelSize: 11
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
    }
}
