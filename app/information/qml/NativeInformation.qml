pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Information

// One of the website information pages: the note about this app, the snapshot line, the page's entries
// (the FAQ's fold open one by one) and the contact link.
NavigationPage {
    id: page

    readonly property InformationScreen screen: InformationScreens.page(page, page.lifecycle)

    title: page.screen.pageTitle
    flickable: form
    FormPage {
        id: form

        objectName: "information.form"
        anchors.fill: parent
        columnTop: 16
        spacing: 18

        Rectangle {
            objectName: "information.note"
            visible: page.screen.note !== ""
            Layout.fillWidth: true
            implicitHeight: noteText.implicitHeight + 28
            radius: 15
            color: Theme.panel

            OText {
                id: noteText

                anchors.fill: parent
                anchors.margins: 14
                text: page.screen.note
                color: page.screen.noteIsWarning ? StandardColors.orange : Theme.text
                font.pixelSize: TextStyles.caption
                wrapMode: Text.Wrap
            }
        }
        OText {
            objectName: "information.snapshot"
            Layout.fillWidth: true
            text: page.screen.snapshot
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: 11
            wrapMode: Text.Wrap
        }
        Repeater {
            model: page.screen.entries

            InformationEntryView {
                Layout.fillWidth: true
                collapsible: page.screen.collapsible
                onToggled: key => page.screen.toggle(key)
            }
        }
        ButtonBase {
            objectName: "information.contact"
            visible: page.screen.hasContact
            Layout.fillWidth: true
            implicitHeight: Math.max(44, contactText.implicitHeight + 12)
            text: page.screen.contactText
            Accessible.role: Accessible.Link
            Accessible.name: page.screen.contactText
            onClicked: page.screen.openContact()

            OText {
                id: contactText

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: page.screen.contactText
                color: Theme.accent
                font.pixelSize: TextStyles.subheadline
                wrapMode: Text.Wrap
            }
        }
    }
}
