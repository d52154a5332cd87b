import QtQuick
import Orvane.Navigation

// A stack of pages. `rootPage` is the first page; screens push more through `model.push`. Escape,
// Alt+Left, the back button and a swipe from the left edge go back. The top page is shown while the
// stack is visible: a stack in a tab that is switched away, or under a cover, hides its page.
FocusScope {
    id: stack

    required property Component rootPage
    // The first page's title, unless the page names itself.
    property string rootTitle
    property bool covered: false
    readonly property NavigationStackModel model: navigation

    clip: true
    Keys.onPressed: event => event.accepted = navigation.handleKey(event.key, event.modifiers)

    NavigationStackModel {
        id: navigation

        host: pages
        rootPage: stack.rootPage
        rootTitle: stack.rootTitle
        active: stack.visible && !stack.covered
    }
    FocusScope {
        id: pages

        anchors.fill: parent
        focus: true
    }
    // The back swipe starts at the left edge only, so the page's own horizontal gestures keep working.
    Item {
        objectName: "navigation.edge"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 24
        visible: navigation.canGoBack

        DragHandler {
            id: swipe

            target: null
            yAxis.enabled: false
            onTranslationChanged: navigation.dragOffset = swipe.translation.x
            onActiveChanged: if (!swipe.active) navigation.releaseBackSwipe(swipe.centroid.velocity.x)
        }
    }
}
