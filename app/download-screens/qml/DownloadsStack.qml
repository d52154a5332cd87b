import QtQuick
import Orvane.Navigation
import Orvane.DownloadScreens

// The downloads library as the root of a navigation stack of its own, for the roots that show it: in place
// of Home and in the library sheet.
NavigationStack {
    focus: true
    rootPage: library

    Component {
        id: library

        NativeDownloads {}
    }
}
