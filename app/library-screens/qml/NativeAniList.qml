import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.LibraryScreens

// Linking an AniList account: the account, sync and disconnect, and the outcome of the last operation.
// Each showing refreshes the link state; the operations the buttons start go on after the screen goes.
NavigationPage {
    id: page

    readonly property AniListScreen screen: LibraryScreens.anilist(page, page.lifecycle)

    title: page.screen.title
    flickable: form
    FormPage {
        id: form

        objectName: "anilist.form"
        anchors.fill: parent
        maximumWidth: 640
        columnTop: 8
        endSpace: 40
        spacing: 24

        AniListAccountSection {
            Layout.fillWidth: true
            screen: page.screen
        }
        AniListSyncSection {
            Layout.fillWidth: true
            screen: page.screen
        }
        FormSection {
            Layout.fillWidth: true
            visible: page.screen.message !== ""

            FormRow {
                OText {
                    objectName: "anilist.message"
                    Layout.fillWidth: true
                    text: page.screen.message
                    color: StandardColors.green
                    font.pixelSize: TextStyles.footnote
                    wrapMode: Text.Wrap
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            visible: page.screen.error !== ""

            FormRow {
                ErrorNotice {
                    objectName: "anilist.error"
                    Layout.fillWidth: true
                    text: page.screen.error
                }
            }
        }
    }
}
