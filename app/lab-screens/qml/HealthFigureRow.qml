import QtQuick
import Orvane.Kit
import Orvane.LabKit

// A coverage line of the Service Health room: a lab row with its figure in bold at the trailing edge.
LabRow {
    id: row

    required property string figure

    Accessible.role: Accessible.StaticText
    Accessible.name: row.title + ", " + row.detail + ", " + row.figure

    OText {
        objectName: row.objectName + ".figure"
        text: row.figure
        color: Theme.text
        font.pixelSize: TextStyles.subheadline
        font.bold: true
    }
}
