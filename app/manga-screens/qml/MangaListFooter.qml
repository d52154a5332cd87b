import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.MangaScreens

// After the manga grid's last row: the spinner while a page loads and "Load more" while titles remain.
ColumnLayout {
    id: footer

    required property MangaListScreen screen
    // Whether the page is on screen: a spinner of a hidden page stays still.
    required property bool shown

    spacing: 12

    Symbol {
        id: spinner

        objectName: "manga.loading"
        Layout.fillWidth: true
        visible: footer.screen.loading
        name: "arrow.clockwise"
        size: 24
        color: Theme.accent
        Accessible.role: Accessible.Indicator
        Accessible.name: footer.screen.loadingLabel

        RotationAnimator {
            target: spinner
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.visible && footer.shown && !Motion.reduceMotion
        }
    }
    TextButton {
        objectName: "manga.loadMore"
        Layout.fillWidth: true
        visible: footer.screen.showLoadMore
        enabled: !footer.screen.loading
        centred: true
        text: footer.screen.loadMoreLabel
        onClicked: footer.screen.loadMore()
    }
    Item {
        implicitHeight: 24
    }
}
