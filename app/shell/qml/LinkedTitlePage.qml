import QtQuick
import Orvane.Shell

// A title known only by its id, loading on the stack it was opened on; its own page takes this one's
// place once it has loaded.
LinkedDetailPage {
    id: page

    readonly property LinkedTitleScreen screen: page.lifecycle as LinkedTitleScreen

    loadingText: page.screen.loadingText
    error: page.screen.error
    onRetried: page.screen.retry()
}
