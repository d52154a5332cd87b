import QtQuick
import Orvane.Navigation
import Orvane.DecorationScreens
import Orvane.Profile

// The decoration picker at the root of a navigation stack of its own, joined to the hub that opened it.
NavigationStack {
    rootPage: picker

    Component {
        id: picker

        NativeDecorations {
            id: pickerPage

            Component.onCompleted: ProfileHub.attachPicker(pickerPage.picker)
        }
    }
}
