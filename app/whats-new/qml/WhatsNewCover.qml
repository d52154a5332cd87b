import QtQuick
import Orvane.Navigation
import Orvane.WhatsNew

// What's New over whichever root shows, until Continue closes it. Its stack is made with the first
// presentation and kept; each presentation shows its page again, which asks for the notes afresh.
FullScreenCover {
    id: cover

    model: WhatsNew.cover
    accessibleName: WhatsNew.coverTitle

    NavigationStack {
        objectName: "whatsNew.stack"
        anchors.fill: parent
        focus: true
        rootPage: WhatsNewView {}
    }
}
