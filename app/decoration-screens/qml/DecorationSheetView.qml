pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.DecorationViews
import Orvane.DecorationScreens

// Every decoration of the catalogue in one grid, still, each over an empty avatar and named: a contact
// sheet to look the drawings over at once.
Rectangle {
    id: sheet

    // Cells as large as lets the whole catalogue fit the window.
    readonly property real side: Math.sqrt((sheet.width - 12) * (sheet.height - 12) / Math.max(1, DecorationScreens.catalogueIds.length)) * 0.94
    readonly property int columns: Math.max(1, Math.floor((sheet.width - 12) / sheet.side))

    color: Theme.background

    Grid {
        id: grid

        objectName: "decoration.sheet"
        anchors.fill: parent
        anchors.margins: 6
        columns: sheet.columns

        Repeater {
            model: DecorationScreens.catalogueIds

            Item {
                id: cell

                required property string modelData

                width: (sheet.width - 12) / sheet.columns
                height: sheet.side

                NativeAvatar {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 2
                    width: sheet.side - 14
                    height: width
                    decoration: cell.modelData
                    animated: false
                }
                OText {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    text: DecorationScreens.decorationName(cell.modelData)
                    color: Qt.alpha(Theme.text, 0.8)
                    font.pixelSize: 8
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
