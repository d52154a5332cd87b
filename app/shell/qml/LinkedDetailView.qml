import QtQuick
import Orvane.Navigation
import Orvane.Player
import Orvane.Shell

// The sheet of a title opened by a link, over whichever root shows. Its stack is made with the first
// link and kept; it starts on the loading page, and the sheet's C++ side puts the loaded title's page in
// its place, or a newer link's loading page.
Sheet {
    id: view

    model: LinkedDetail.sheet
    accessibleName: "Anime"
    // Under the opened player it is left out of each frame, as the root is.
    opacity: PlayerPresenter.covering ? 0 : 1

    Loader {
        anchors.fill: parent
        active: LinkedDetail.sheet.wasPresented
        focus: true
        sourceComponent: NavigationStack {
            id: stack

            objectName: "linkedDetail.stack"
            focus: true
            rootPage: loading
            Component.onCompleted: LinkedDetail.stack = stack.model

            Component {
                id: loading

                LinkedDetailPage {
                    loadingText: LinkedDetail.loadingText
                    error: LinkedDetail.error
                    onRetried: LinkedDetail.retry()
                }
            }
        }
    }
}
