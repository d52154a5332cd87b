import QtQuick
import Orvane.Navigation
import Orvane.Profile

// The navigator's "Decorations" screen at the root of a navigation stack of its own, with the side that
// the hub whose sheet opened makes for it.
NavigationStack {
    id: stack

    rootPage: null
    Component.onCompleted: stack.model.replaceAll(Navigator.screenPage("Decorations"),
                                                  ProfileHub.decorationPicker(stack.model))
}
