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

    // The player rises from the bottom as every cover does. It does not fade in: libmpv draws the picture
    // opaque, so a fade would reach everything but the picture.
    enterMotion: Transition {
        NumberAnimation {
            target: stage
            property: "y"
            from: cover.height
            to: 0
            duration: 360
            easing.type: Easing.OutCubic
        }
    }

    contentItem: FocusScope {
        focus: true

        Loader {
            id: stage

            width: parent.width
            height: parent.height
            focus: true
            active: PlayerPresenter.screen !== null
            sourceComponent: PlayerScreen {
                focus: true
                model: PlayerPresenter.screen
            }
        }
    }
}
