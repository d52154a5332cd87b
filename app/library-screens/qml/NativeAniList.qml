import QtQuick
import QtQuick.Templates as T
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
    Flickable {
        id: form

        objectName: "anilist.form"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollIndicator.vertical: ScrollMark {}

        ColumnLayout {
            id: column

            x: (form.width - width) / 2
            y: 8
            width: Math.min(form.width - 32, 640)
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
    FocusScroller {
        flickable: form
    }
}
