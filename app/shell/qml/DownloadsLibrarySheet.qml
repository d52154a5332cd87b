import Orvane.Navigation
import Orvane.DownloadScreens

// The downloads library in a sheet over the phone root, as the transfer banner and a "downloads" link open
// it.
Sheet {
    model: DownloadScreens.librarySheet
    accessibleName: "Downloads"

    DownloadsStack {
        anchors.fill: parent
    }
}
