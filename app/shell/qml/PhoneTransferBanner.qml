import Orvane.DownloadScreens

// The running transfer above the phone's tab bar; it opens the downloads library in its sheet.
DownloadTransferBanner {
    item: DownloadScreens.activeItem
    count: DownloadScreens.pendingCount
    onClicked: DownloadScreens.librarySheet.present()
}
