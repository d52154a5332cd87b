import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.DetailExtras

// The blocks under one title on a page of their own: the window's first page shows the catalogue's first
// title, a page opened from a shelf the title it was opened with.
NavigationPage {
    id: page

    readonly property ExtrasPage screen: page.lifecycle as ExtrasPage
    readonly property anime shownTitle: page.screen ? page.screen.anime : ExtrasPreview.firstTitle

    title: page.shownTitle.title
    flickable: scroller

    Flickable {
        id: scroller

        objectName: "extras.page." + page.lifecycle.index
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 36
        boundsBehavior: Flickable.StopAtBounds

        GridLayout {
            id: column

            x: 16
            y: 16
            width: scroller.width - 32
            columns: ExtrasPreview.columnsFor(scroller.width)
            columnSpacing: 32
            rowSpacing: 23
            visible: page.screen !== null || ExtrasPreview.hasTitle

            NativeDetailExtras {
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                Layout.alignment: Qt.AlignTop
                anime: page.shownTitle
                shown: page.lifecycle.isShown
            }
            NativeComments {
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                Layout.alignment: Qt.AlignTop
                anime: page.shownTitle
                shown: page.lifecycle.isShown
                pageFlickable: scroller
            }
        }
    }
}
