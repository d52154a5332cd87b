import QtQuick
import Orvane.Navigation
import Orvane.Shell

// The sheet of a title opened by a link, over whichever root shows. Its stack starts on the loading page;
// the sheet's C++ side puts the loaded title's page in its place, and a newer link starts it again.
Sheet {
    id: view

    model: LinkedDetail.sheet
    accessibleName: "Anime"

    NavigationStack {
        id: stack

        objectName: "linkedDetail.stack"
        anchors.fill: parent
        focus: true
        rootPage: loading
        Component.onCompleted: LinkedDetail.stack = stack.model
    }
    Component {
        id: loading

        LinkedDetailPage {}
    }
}
