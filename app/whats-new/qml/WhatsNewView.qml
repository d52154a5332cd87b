pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.WhatsNew

// The page that greets a new version: the version line and the heading, one row per note of the build,
// and Continue, which records that this version's notes were seen. Until the notes arrive, and when none
// can be read, it shows the heading and Continue alone.
NavigationPage {
    id: page

    readonly property WhatsNewScreen screen: WhatsNew.page(page, page.lifecycle)

    objectName: "whatsNew.page"
    title: page.screen.heading
    barHidden: true
    flickable: form

    FormPage {
        id: form

        objectName: "whatsNew.form"
        anchors.fill: parent
        sideMargin: 20
        columnTop: 20
        endSpace: 40
        spacing: 18

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            OText {
                objectName: "whatsNew.version"
                Layout.fillWidth: true
                text: page.screen.versionLine
                color: Theme.accent
                font.pixelSize: TextStyles.caption
                font.bold: true
                font.letterSpacing: 1.1
            }
            OText {
                objectName: "whatsNew.heading"
                Layout.fillWidth: true
                text: page.screen.heading
                color: Theme.text
                font.pixelSize: 30
                font.weight: Font.Black
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
        }
        Repeater {
            model: page.screen.items

            NoteRow {
                Layout.fillWidth: true
            }
        }
        TextButton {
            objectName: "whatsNew.continue"
            Layout.fillWidth: true
            Layout.topMargin: 8
            prominent: true
            radius: 16
            verticalPadding: 13
            font.pixelSize: TextStyles.headline
            text: page.screen.continueText
            focus: true
            onClicked: page.screen.finish()
        }
    }
}
