pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls as Controls
import Orvane.ProfileLook
import Orvane.Designer

// The accent: the eight swatches, the hex field stored exactly as typed, and the way back to the theme's
// own colour.
DesignerSection {
    id: section

    required property DesignerScreen screen
    required property int columns

    title: "Accent"

    GridLayout {
        Layout.fillWidth: true
        columns: section.columns
        columnSpacing: 10
        rowSpacing: 10

        Repeater {
            model: Accent.swatches

            SwatchButton {
                required property accentSwatch modelData

                Layout.alignment: Qt.AlignHCenter
                swatch: modelData
                stored: Studio8.accentHex
                onClicked: Studio8.accentHex = modelData.hex
            }
        }
    }
    Controls.FormTextField {
        objectName: "studio8.accentHex"
        Layout.fillWidth: true
        placeholderText: Accent.fallbackHex
        title: "Accent colour"
        font.family: "monospace"
        inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
        text: Studio8.accentHex
        onTextEdited: Studio8.accentHex = text
    }
    KitButton {
        objectName: "studio8.followTheme"
        Layout.fillWidth: true
        text: "Follow the theme colour"
        enabled: section.screen.canFollowTheme
        opacity: enabled ? 1 : 0.45
        onClicked: Studio8.accentHex = ""
    }
    Note {
        text: "An empty field keeps the colour of the current theme. Any hex value tints the whole app."
    }
}
