import QtQuick
import Orvane.Navigation
import Orvane.Player

// The full-screen player over whichever root the window shows, while the presenter holds a route. A new
// route makes a new screen; closing the player tears it down.
WindowLayer {
    id: cover

    shown: PlayerPresenter.presenting
    title: PlayerPresenter.screen ? PlayerPresenter.screen.nowPlayingTitle : ""
    // The player fills the window and takes every press and wheel turn in it by itself. As a modal layer it
    // would also eat the wheel turns meant for the layers it opens over itself (its options sheet).
    modal: false
    onOpenedChanged: PlayerPresenter.covering = cover.opened
    Component.onDestruction: PlayerPresenter.covering = false

    enterMotion: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 220
        }
    }

    contentItem: Loader {
        focus: true
        active: PlayerPresenter.screen !== null
        sourceComponent: PlayerScreen {
            focus: true
            model: PlayerPresenter.screen
        }
    }
}
