import QtQuick
import Orvane.Kit
import Orvane.Navigation
import Orvane.Player
import Orvane.AlertScreens
import Orvane.UpdateScreens
import Orvane.Shell
import Orvane.WhatsNew

// What the app's one window shows: the backdrop, the root that suits the device and the window's width,
// and the layers over it. It is made before the window (AppWindow.qml), at the window's first size, so that
// making the root does not wait for the graphics driver that the window needs.
Item {
    id: content

    // Its first size, until the window's anchors take over.
    width: RootLayout.preferredWidth
    height: RootLayout.preferredHeight

    // The backdrop of every screen, neither drawn nor moved where nothing of it shows.
    // Under the opened player nothing of the roots is drawn either: the root is left out of each frame, yet
    // stays shown, so its pages do not count as left.
    OrvaneMesh {
        objectName: "backdrop"
        anchors.fill: parent
        visible: WindowLook.backdropShown
        appearance: Theme
        motion: Motion
    }
    // Only the root on screen is loaded: a root or a gallery is named by its file, so the others' screens
    // are not read before the first frame.
    // A newer build is announced above whichever root shows, which begins below it.
    UpdateBannerView {
        id: updateBanner

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: updateBanner.implicitHeight
        opacity: PlayerPresenter.covering ? 0 : 1
    }
    Loader {
        id: root

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: updateBanner.bottom
        anchors.bottom: parent.bottom
        opacity: PlayerPresenter.covering ? 0 : 1
        active: RootLayout.rootWanted
        source: KitGallery.requested && !RootLayout.gallery ? "qrc:/Orvane/Navigation/qml/KitGalleryView.qml" : RootLayout.rootFile
    }
    // The splash over whichever root shows, and under the layers; the first frame of a launch under it
    // shows it alone.
    BootCover {
        anchors.fill: root
        z: 0
    }
    // The layers over whichever root is showing are named by their files and made when first wanted, so
    // that neither they nor what they use are read before the first frame.
    // A title opened by a link; under the player it is left out of each frame as the root is.
    Loader {
        source: LinkedDetail.sheet.wasPresented ? "LinkedDetailView.qml" : ""
    }
    // The update sheet, made when it first opens.
    Loader {
        source: UpdateScreens.model.sheet.wasPresented ? "qrc:/Orvane/UpdateScreens/qml/UpdateSheetView.qml" : ""
    }
    // What's New, over every root until its Continue; made when it first comes up.
    Loader {
        anchors.fill: parent
        source: WhatsNew.cover.wasPresented ? "qrc:/Orvane/WhatsNew/qml/WhatsNewCover.qml" : ""
    }
    // The full-screen player, made for each presentation: closing it tears it down.
    Loader {
        source: PlayerPresenter.presenting ? "qrc:/Orvane/Player/qml/PlayerCover.qml" : ""
    }
    // Whether the app may show notifications: asked over whatever shows, wherever the question comes from
    // (the alerts screens, the title page's bell).
    Loader {
        source: AlertScreens.consent.wasPresented ? "ConsentDialog.qml" : ""
    }
}
