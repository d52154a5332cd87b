import QtQuick
import Orvane.Navigation
import Orvane.DownloadOptions
import Orvane.DownloadScreens

// The downloads library with the options sheet over the catalogue's first title, presented once the page
// is on screen and the catalogue has the title.
NativeDownloads {
    id: page

    // Only a page in its window can raise a layer over it.
    Connections {
        target: page.lifecycle

        function onShown() {
            DownloadScreens.previewOptions();
        }
    }

    Sheet {
        model: DownloadScreens.previewSheet
        accessibleName: DownloadScreens.previewTitle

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
}
