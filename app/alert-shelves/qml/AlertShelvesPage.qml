import QtQuick
import QtQuick.Layouts
import Orvane.Navigation
import Orvane.AlertShelves

// The home screen's alert pieces on one page: the subtitle radar banner at the width it is given and in a
// narrow column (where its action line takes its compact forms), then both shelves over the shared feeds.
NavigationPage {
    id: page

    readonly property HomeAlertShelves shelves: AlertShelves.shelves(page, page.lifecycle)

    title: "Home"
    objectName: "alertShelves"
    flickable: scroll
    Component.onCompleted: AlertShelves.refreshFeeds()

    Flickable {
        id: scroll

        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 24

            SubtitleRadarBanner {
                Layout.fillWidth: true
                shelves: page.shelves
                view: scroll
            }
            Flow {
                Layout.fillWidth: true
                spacing: 12

                SubtitleRadarBanner {
                    width: 300
                    shelves: page.shelves
                }
                SubtitleRadarBanner {
                    width: 230
                    shelves: page.shelves
                }
            }
            ReleaseShelf {
                Layout.fillWidth: true
                shelves: page.shelves
            }
            SubtitleDropShelf {
                Layout.fillWidth: true
                shelves: page.shelves
            }
        }
    }
}
