import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.Player
import Orvane.DownloadOptions
import Orvane.DownloadScreens

// The downloads library alone in a window, with the options sheet over the catalogue's first title
// ("--download-options") or with its first three episodes queued ("--downloads"), for screenshots and flows.
Window {
    width: Screen.desktopAvailableWidth
    height: Screen.desktopAvailableHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    NavigationStack {
        anchors.fill: parent
        focus: true
        rootPage: library
    }
    Component {
        id: library

        NativeDownloads {}
    }
    Sheet {
        model: DownloadScreens.previewSheet
        accessibleName: "Download options"

        Loader {
            anchors.fill: parent
            active: DownloadScreens.hasPreview
            sourceComponent: NativeDownloadOptions {
                anime: DownloadScreens.previewAnime
                initialEpisode: 1
                onDismissRequested: DownloadScreens.previewSheet.dismiss()
            }
        }
    }
    PlayerCover {}
}
