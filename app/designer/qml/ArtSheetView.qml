pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.ProfileLook
import Orvane.Designer
import Orvane.ProfileLookViews

// Every avatar outline with every ring and the level ring at a third, and every backdrop pattern, on one
// sheet, in the look's accent: a contact sheet of the designer's artwork.
Flickable {
    id: sheet

    contentHeight: grid.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: grid

        x: 16
        y: 16
        width: sheet.width - 32
        spacing: 12

        Repeater {
            model: Designer.shapes

            RowLayout {
                id: row

                required property string modelData

                spacing: 8

                OText {
                    Layout.preferredWidth: 70
                    text: row.modelData
                    color: Theme.text
                    font.pixelSize: 12
                }
                Repeater {
                    model: Designer.rings

                    Studio8Avatar {
                        required property string modelData

                        raw: ""
                        decoration: "none"
                        shape: row.modelData
                        ring: modelData
                        levelRing: true
                        progress: 0.33
                        accent: Studio8.accentColor
                        size: 64
                    }
                }
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: Designer.columns(grid.width, 180, 8)
            columnSpacing: 8
            rowSpacing: 8

            Repeater {
                model: Designer.patterns

                Rectangle {
                    id: tile

                    required property string modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 10
                    implicitHeight: 110
                    color: Theme.panel

                    ProfilePatternView8 {
                        anchors.fill: parent
                        pattern: tile.modelData
                        accent: Studio8.accentColor
                    }
                    OText {
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        anchors.margins: 6
                        text: tile.modelData
                        color: Theme.text
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
