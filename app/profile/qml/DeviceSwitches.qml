import QtQuick
import QtQuick.Layouts
import Orvane.Controls
import Orvane.Profile

// "Motion" and "Layout": the card tilt switch and the wide-layout switch, each with what it does, and
// the layout the window uses now.
ColumnLayout {
    id: switches

    required property ProfileScreen hub

    spacing: 22

    FormSection {
        Layout.fillWidth: true
        title: "Motion"
        footer: "The system Reduce Motion setting overrides this switch."

        FormRow {
            title: "3D card motion"
            detail: "Shelf cards tilt as they scroll and the hero leans with your swipe, artwork only \u2014 the text stays still. Turn it off for a completely flat interface."

            FormSwitch {
                objectName: "settings.card3d"
                Accessible.name: "3D card motion"
                checked: switches.hub.cardTilt
                onToggled: switches.hub.cardTilt = checked
            }
        }
    }
    FormSection {
        Layout.fillWidth: true
        title: "Layout"
        footer: switches.hub.layoutText

        FormRow {
            title: "Always use the wide layout"
            detail: "For an unfolded foldable phone. A 74 pt icon rail on the left and the full width for content, instead of the five bottom tabs. It switches over automatically when the display is wide enough \u2014 turn this on only if the unfolded screen stays on the tab layout."

            FormSwitch {
                objectName: "settings.forceWide"
                Accessible.name: "Always use the wide layout"
                checked: switches.hub.forceWide
                onToggled: switches.hub.forceWide = checked
            }
        }
    }
}
