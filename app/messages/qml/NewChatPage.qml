pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Controls
import Orvane.Messages

// The first page of the new message sheet: the name field with the users it finds (the friends while it
// is empty), the friends, and the last error. "Close" closes the sheet.
NavigationPage {
    id: page

    required property MessagesScreen screen
    readonly property NewMessageSheet sheet: page.screen.newMessage

    title: page.sheet.title
    flickable: form
    trailingItems: [
        BarButton {
            objectName: "messages.new.close"
            text: page.sheet.closeText
            onClicked: page.screen.composer.dismiss()
        }
    ]

    FormPage {
        id: form

        anchors.fill: parent
        columnTop: 12
        spacing: 22

        FormSection {
            Layout.fillWidth: true
            title: page.sheet.toText

            NativeSearchField {
                objectName: "messages.new.search"
                width: parent.width
                text: page.sheet.search
                prompt: page.sheet.searchPrompt
                onEdited: text => page.sheet.search = text
                Component.onCompleted: takeFocus()
            }
            FormList {
                width: parent.width
                pageFlickable: form
                model: page.sheet.candidates

                delegate: UserRow {
                    sheet: page.sheet
                    section: "to"
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            visible: page.sheet.hasFriends
            title: page.sheet.friendsText

            FormList {
                width: parent.width
                pageFlickable: form
                model: page.sheet.friends

                delegate: UserRow {
                    sheet: page.sheet
                    section: "friend"
                }
            }
        }
        ErrorNotice {
            objectName: "messages.new.error"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            visible: page.sheet.error !== ""
            text: page.sheet.error
        }
    }
}
