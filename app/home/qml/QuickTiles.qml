pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// The quick tiles: shortcuts to screens of their own, in as many columns of the minimum width as fit.
// The alerts and subtitle radar tiles join them with those screens.
GridLayout {
    id: tiles

    required property real minimumTileWidth

    signal radarRequested

    columns: Math.max(1, Math.floor((tiles.width + 10) / (tiles.minimumTileWidth + 10)))
    columnSpacing: 10
    rowSpacing: 10

    Basic.AbstractButton {
        id: radarTile

        objectName: "home.radar"
        Layout.fillWidth: true
        Layout.minimumHeight: 52
        padding: 11
        focusPolicy: Qt.StrongFocus // qmllint disable
        Accessible.role: Accessible.Button
        Accessible.name: "For You, Picked from your taste"
        Keys.onReturnPressed: radarTile.clicked()
        Keys.onEnterPressed: radarTile.clicked()
        onClicked: tiles.radarRequested()

        background: OrvanePress3D {
            pressed: radarTile.pressed
            strength: 6

            Rectangle {
                anchors.fill: parent
                radius: 15
                color: Theme.panel
                border.width: radarTile.visualFocus ? 2 : 1
                border.color: radarTile.visualFocus ? Theme.accent : Qt.alpha(Theme.accent, 0.28)
            }
        }
        contentItem: RowLayout {
            spacing: 8

            Symbol {
                name: "sparkles"
                size: 18
                color: Theme.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                OText {
                    text: "For You"
                    color: Theme.text
                    font.pixelSize: TextStyles.caption
                    font.bold: true
                }
                OText {
                    text: "Picked from your taste"
                    color: Qt.alpha(Theme.text, 0.45)
                    font.pixelSize: 9
                }
            }
        }
    }
}
