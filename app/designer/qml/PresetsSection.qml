pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Controls as Controls
import Orvane.Designer

// Saved looks: a name and Save (while fewer than six are kept), then each look with Apply and delete.
DesignerSection {
    id: section

    required property StudioPresetStore8 store

    title: "Presets"

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Controls.FormTextField {
            id: name

            objectName: "studio8.presetName"
            Layout.fillWidth: true
            placeholderText: "Preset name"
        }
        KitButton {
            objectName: "studio8.presetSave"
            text: "Save"
            enabled: section.store.canSave
            opacity: enabled ? 1 : 0.45
            onClicked: {
                section.store.save(name.text);
                name.clear();
            }
        }
    }
    Repeater {
        model: section.store.presets

        RowLayout {
            id: row

            required property int index
            required property string presetId
            required property string name
            required property string summary

            objectName: "studio8.preset." + row.index
            Layout.fillWidth: true
            Layout.minimumHeight: 40
            spacing: 10

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                OText {
                    Layout.fillWidth: true
                    text: row.name
                    color: Theme.text
                    font.pixelSize: TextStyles.subheadline
                    font.weight: Font.DemiBold
                }
                OText {
                    Layout.fillWidth: true
                    text: row.summary
                    color: Qt.alpha(Theme.text, 0.6)
                    font.pixelSize: 11
                }
            }
            BarButton {
                objectName: "studio8.preset." + row.index + ".apply"
                text: "Apply"
                onClicked: section.store.apply(row.presetId)
            }
            BarButton {
                objectName: "studio8.preset." + row.index + ".delete"
                symbol: "trash"
                text: "Delete " + row.name
                showsText: false
                onClicked: section.store.remove(row.presetId)
            }
        }
    }
    OText {
        objectName: "studio8.presetCount"
        Layout.fillWidth: true
        text: section.store.caption
        color: Qt.alpha(Theme.text, 0.6)
        font.pixelSize: 11
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
