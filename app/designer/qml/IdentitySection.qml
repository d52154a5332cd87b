pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls as Controls
import Orvane.ProfileLook
import Orvane.Designer

// The tagline with its counter, and up to three favourite genres.
DesignerSection {
    id: section

    required property DesignerScreen screen
    required property int columns

    title: "Identity"

    Controls.FormTextField {
        objectName: "studio8.tagline"
        Layout.fillWidth: true
        placeholderText: "Tagline (60 characters)"
        text: Studio8.tagline
        onTextEdited: Studio8.tagline = text
    }
    OText {
        objectName: "studio8.taglineCount"
        text: section.screen.taglineCounter
        color: Qt.alpha(Theme.text, 0.6)
        font.pixelSize: 11
    }
    Note {
        text: "Favourite genres · up to three"
    }
    GridLayout {
        Layout.fillWidth: true
        columns: section.columns
        columnSpacing: 8
        rowSpacing: 8

        Repeater {
            model: section.screen.genreChoices

            Chip {
                required property string modelData

                objectName: "studio8.genre." + modelData
                implicitHeight: 32
                horizontalPadding: 6
                spacing: 6
                symbolSize: 12
                boldSymbol: true
                font.weight: Font.DemiBold
                idleFill: Qt.alpha(Theme.surfaceMark, 0.06)
                idleInk: Qt.alpha(Theme.text, 0.6)
                Accessible.checkable: true
                Layout.fillWidth: true
                Layout.preferredWidth: 10
                text: modelData
                tint: Studio8.accentColor
                selected: Designer.holds(Studio8.genres, modelData)
                onClicked: Studio8.toggleGenre(modelData)
            }
        }
    }
}
