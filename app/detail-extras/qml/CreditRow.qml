pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DetailExtras

// A heading over a row of people that scrolls sideways; tiles are made only near the visible part.
ColumnLayout {
    id: credits

    required property string heading
    required property CreditTileModel tiles

    spacing: 8

    OText {
        Layout.fillWidth: true
        text: credits.heading
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: 13
        font.weight: Font.Black
        Accessible.role: Accessible.Heading
        Accessible.name: credits.heading
    }
    ListView {
        id: row

        Layout.fillWidth: true
        Layout.preferredHeight: 150
        orientation: ListView.Horizontal
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        model: credits.tiles
        Accessible.role: Accessible.List
        Accessible.name: credits.heading

        delegate: CreditTile {}
    }
}
