pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.DownloadScreens
import Orvane.Shell

// The root of the phone layout: the five tab pages above the tab bar. A page is built the first time its
// tab is chosen and then kept, so that it keeps its place while other tabs are shown. With the service out of
// reach the saved episodes stand in for Home; the running transfer floats above the tab bar and opens the
// downloads library in a sheet, as a "downloads" link does.
Item {
    id: root

    Component.onCompleted: PhoneRoot.shown()
    Component.onDestruction: PhoneRoot.hidden()

    Item {
        id: pages

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: tabBar.top

        Repeater {
            model: PhoneRoot.tabs

            delegate: Item {
                id: page

                required property int tabIndex
                required property string title

                anchors.fill: parent
                // Home gives way to the saved episodes while the service is out of reach.
                visible: PhoneRoot.tab === page.tabIndex && !(PhoneRoot.offlineMode && page.tabIndex === 0)
                enabled: page.visible

                // Made once the tab is first chosen, then kept.
                Repeater {
                    model: (PhoneRoot.visitedTabs & (1 << page.tabIndex)) !== 0 ? 1 : 0

                    delegate: SectionStack {
                        width: page.width
                        height: page.height
                        rawValue: page.title
                        rootTitle: page.title
                        focus: true
                    }
                }
            }
        }
    }

    // Says why the saved episodes stand where Home was.
    Rectangle {
        id: offlineBanner

        objectName: "offline.banner"
        anchors.left: pages.left
        anchors.right: pages.right
        anchors.top: pages.top
        height: offlineBanner.visible ? bannerText.implicitHeight : 0
        visible: offlineDownloads.visible
        color: Theme.background
        Accessible.role: Accessible.StaticText
        Accessible.name: PhoneRoot.offlineBanner

        OText {
            id: bannerText

            anchors.left: parent.left
            anchors.right: parent.right
            padding: 8
            text: PhoneRoot.offlineBanner
            color: Theme.text
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
    // Made only while the service is out of reach.
    LazyDownloadsStack {
        id: offlineDownloads

        objectName: "phone.offlineDownloads"
        anchors.left: pages.left
        anchors.right: pages.right
        anchors.top: offlineBanner.bottom
        anchors.bottom: pages.bottom
        wanted: PhoneRoot.offlineMode
        visible: PhoneRoot.offlineMode && PhoneRoot.tab === 0
        enabled: offlineDownloads.visible
        focus: offlineDownloads.visible
    }
    // The transfer banner and the library's sheet are made when first needed.
    Loader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: tabBar.top
        anchors.margins: 10
        visible: !(PhoneRoot.offlineMode && PhoneRoot.tab === 0)
        source: DownloadScreens.hasActiveItem ? "PhoneTransferBanner.qml" : ""
    }
    Loader {
        source: DownloadScreens.librarySheet.wasPresented ? "DownloadsLibrarySheet.qml" : ""
    }
    PhoneTabBar {
        id: tabBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
