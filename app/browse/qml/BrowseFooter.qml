import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Browse

// What a browse grid shows below its titles: the loading line, the empty state and "Load more".
ColumnLayout {
    id: bar

    required property BrowseScreen screen
    // The page is on screen, so its spinner may turn.
    property bool active: true

    spacing: 12

    RowLayout {
        objectName: "browse.loading"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 12
        visible: bar.screen.loading
        spacing: 8
        Accessible.role: Accessible.Indicator
        Accessible.name: bar.screen.loadingText

        Symbol {
            id: spinner

            name: "arrow.clockwise"
            size: 20
            color: Theme.accent

            RotationAnimator {
                target: spinner
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: spinner.visible && bar.active && !Motion.reduceMotion
            }
        }
        OText {
            text: bar.screen.loadingText
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.subheadline
        }
    }
    NativeEmpty {
        objectName: "browse.empty"
        Layout.fillWidth: true
        visible: bar.screen.showsEmpty
        title: bar.screen.emptyTitle
        detail: bar.screen.emptyDetail
        icon: "magnifyingglass"
    }
    KitButton {
        objectName: "browse.loadMore"
        Layout.fillWidth: true
        Layout.minimumHeight: 48
        visible: bar.screen.showsLoadMore
        enabled: !bar.screen.loading
        text: bar.screen.loadMoreText
        onClicked: bar.screen.loadMore()
    }
    Item {
        Layout.preferredHeight: 16
    }
}
