pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.AlertScreens

// The release schedule: the episodes of the coming week in the viewer's local time, fetched afresh on
// every showing, by pulling or F5, and by Retry; a row opens its title at the first episode.
NavigationPage {
    id: page

    readonly property ScheduleScreen screen: AlertScreens.schedule(page, page.lifecycle)

    title: page.screen.heading
    objectName: "schedule"
    flickable: list
    Keys.onPressed: event => event.accepted = page.screen.refresher.handleKey(event.key)

    ColumnLayout {
        id: top

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 14

        OText {
            Layout.fillWidth: true
            text: page.screen.note
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
        }
        RowLayout {
            objectName: "schedule.loading"
            visible: page.screen.loading
            spacing: 10
            Accessible.role: Accessible.Indicator
            Accessible.name: page.screen.loadingText

            Symbol {
                id: spinner

                name: "arrow.clockwise"
                size: 18
                color: Theme.accent

                RotationAnimator {
                    target: spinner
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                    running: spinner.visible && !Motion.reduceMotion
                }
            }
            OText {
                text: page.screen.loadingText
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.subheadline
            }
        }
        NativeError {
            objectName: "schedule.error"
            Layout.fillWidth: true
            visible: page.screen.error !== ""
            text: page.screen.error
            onRetry: page.screen.retry()
        }
        NativeEmpty {
            objectName: "schedule.empty"
            Layout.fillWidth: true
            Layout.topMargin: 24
            visible: page.screen.showEmpty
            title: page.screen.emptyTitle
            icon: "calendar"
        }
    }

    RefreshableList {
        id: list

        objectName: "schedule.list"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 12
        clip: true
        refresher: page.screen.refresher
        model: page.screen.rows
        spacing: 10
        leftMargin: 16
        rightMargin: 16
        bottomMargin: 24
        activeFocusOnTab: true
        delegate: AlertRowItem {
            id: airing

            required property int index
            required property string line
            required property string cover
            required property string accessibleName

            objectName: "schedule.row." + airing.index
            width: list.width - 32
            detailText: airing.line
            coverSource: airing.cover
            coverWidth: 50
            coverHeight: 70
            radius: 14
            spokenName: airing.accessibleName
            onActivated: page.screen.open(airing.index)
        }
    }
}
