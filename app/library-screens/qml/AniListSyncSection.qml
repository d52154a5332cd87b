import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.LibraryScreens

// Sending watched episodes, the list import with its last date, and disconnecting.
FormSection {
    id: section

    required property AniListScreen screen

    title: section.screen.text("sync")

    FormRow {
        FormSwitch {
            objectName: "anilist.autosync"
            Layout.fillWidth: true
            text: section.screen.text("autosync")
            // The switch shows what the service accepted, never just the tap.
            checkable: false
            checked: section.screen.switchOn
            enabled: section.screen.syncEnabled
            onClicked: section.screen.setAutosync(!section.screen.switchOn)
        }
    }
    FormRow {
        TextButton {
            objectName: "anilist.import"
            Layout.fillWidth: true
            enabled: section.screen.syncEnabled
            working: section.screen.busy
            text: section.screen.text("import")
            onClicked: section.screen.importList()
        }
    }
    FormRow {
        visible: section.screen.lastImport !== ""

        OText {
            objectName: "anilist.lastImport"
            Layout.fillWidth: true
            text: section.screen.lastImport
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
        }
    }
    FormRow {
        TextButton {
            objectName: "anilist.disconnect"
            Layout.fillWidth: true
            enabled: section.screen.disconnectEnabled
            destructive: true
            text: section.screen.text("disconnect")
            onClicked: section.screen.unlink()
        }
    }
}
