import QtQuick
import QtQuick.Window
import Orvane.Kit
import Orvane.Navigation
import Orvane.Player
import Orvane.AlertScreens
import Orvane.Shell

// The app's one window: the root that suits the device and the window's width.
Window {
    id: window

    width: RootLayout.preferredWidth
    height: RootLayout.preferredHeight
    visible: true
    color: Theme.background
    title: "Orvane"

    // The chooser decides on the window's width; it is told every change.
    onWidthChanged: RootLayout.windowWidth = window.width
    Component.onCompleted: RootLayout.windowWidth = window.width

    // The backdrop of every screen.
    // Under the opened player nothing of the roots is drawn: the backdrop stops and the root is left out of
    // each frame, yet stays shown, so its pages do not count as left.
    OrvaneMesh {
        objectName: "backdrop"
        anchors.fill: parent
        visible: !player.opened
        appearance: Theme
        motion: Motion
    }
    Loader {
        anchors.fill: parent
        opacity: player.opened ? 0 : 1
        sourceComponent: RootLayout.gallery ? cardGallery
                       : KitGallery.requested ? kitGallery
                       : RootLayout.mode === "pad" ? split : RootLayout.mode === "widePhone" ? widePhone : phone
    }
    // The full-screen player, over whichever root is showing.
    PlayerCover {
        id: player
    }
    // Whether the app may show notifications: asked over whatever shows, wherever the question comes from
    // (the alerts screens, the title page's bell).
    AlertDialog {
        model: AlertScreens.consent
    }
    Component {
        id: kitGallery

        KitGalleryView {}
    }
    Component {
        id: phone

        NativeRoot {}
    }
    Component {
        id: widePhone

        WidePhoneShell {}
    }
    Component {
        id: cardGallery

        CardGallery {}
    }
    Component {
        id: split

        SplitShell {}
    }
}
