pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.AlertShelves

// The quick tiles: shortcuts to screens of their own (For You, the alerts, the subtitle radar), in as many
// columns of the minimum width as fit.
GridLayout {
    id: tiles

    required property real minimumTileWidth
    // The alert feeds' side, which words the alerts and subtitle tiles and opens their screens.
    property HomeAlertShelves shelves

    signal radarRequested

    columns: Math.max(1, Math.floor((tiles.width + 10) / (tiles.minimumTileWidth + 10)))
    columnSpacing: 10
    rowSpacing: 10

    Tile {
        objectName: "home.radar"
        symbol: "sparkles"
        tint: Theme.accent
        title: "For You"
        line: "Picked from your taste"
        outlined: true
        onClicked: tiles.radarRequested()
    }
    Tile {
        objectName: "home.alerts"
        visible: tiles.shelves !== null
        symbol: "bell.badge"
        tint: Theme.accent
        title: "Alerts"
        line: tiles.shelves ? tiles.shelves.alertsTileLine : ""
        onClicked: tiles.shelves.openAlerts()
    }
    Tile {
        objectName: "home.subradar"
        visible: tiles.shelves !== null
        symbol: "captions.bubble"
        tint: tiles.shelves ? tiles.shelves.languageColor("HU") : Theme.accent
        title: "Subtitles"
        line: tiles.shelves ? tiles.shelves.subtitlesTileLine : ""
        onClicked: tiles.shelves.openRadar()
    }

    component Tile: ButtonBase {
        id: tile

        required property string symbol
        required property color tint
        required property string title
        required property string line
        property bool outlined: false

        Layout.fillWidth: true
        Layout.minimumHeight: 52
        padding: 11
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: tile.title + ", " + tile.line

        background: OrvanePress3D {
            pressed: tile.pressed
            strength: 6

            Rectangle {
                anchors.fill: parent
                radius: 15
                color: Theme.panel
                border.width: tile.visualFocus ? 2 : tile.outlined ? 1 : 0
                border.color: tile.visualFocus ? Theme.accent : Qt.alpha(Theme.accent, 0.28)
            }
        }
        contentItem: RowLayout {
            spacing: 8

            Symbol {
                name: tile.symbol
                size: 18
                color: tile.tint
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                OText {
                    Layout.fillWidth: true
                    text: tile.title
                    color: Theme.text
                    font.pixelSize: TextStyles.caption
                    font.bold: true
                    elide: Text.ElideRight
                }
                OText {
                    Layout.fillWidth: true
                    text: tile.line
                    color: Qt.alpha(Theme.text, 0.45)
                    font.pixelSize: 9
                    elide: Text.ElideRight
                }
            }
        }
    }
}
