import QtQuick
import Orvane.DownloadScreens

// The downloads library's stack, made only once it is wanted. Qt 6.4 refuses an inline component in a
// Loader of a file under `ComponentBehavior: Bound`, so it lives in a file of its own.
Loader {
    id: lazy

    required property bool wanted

    active: lazy.wanted
    focus: true
    sourceComponent: DownloadsStack {
        focus: true
    }
}
