pragma ComponentBehavior: Bound

import QtQuick
import Orvane.Kit
import Orvane.Shell

// The root of the phone layout: the five tab pages above the tab bar. A page is built the first time its
// tab is chosen and then kept, so that it keeps its place while other tabs are shown.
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
                visible: PhoneRoot.tab === page.tabIndex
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

    PhoneTabBar {
        id: tabBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    BootCover {
        anchors.fill: parent
    }
}
