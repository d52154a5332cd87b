pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.AlertScreens

// The episode alerts: the way to the subtitle notification settings, whether notifications may show (with Enable, Test and Check now), the reminders
// queued while the app is closed, the followed series with a switch and an unfollow button each, titles
// to follow while nothing is followed, the episodes already announced, and how it all works.
NavigationPage {
    id: page

    readonly property AlertsScreen screen: AlertScreens.alerts(page, page.lifecycle)

    title: page.screen.heading
    objectName: "alerts"
    flickable: scroll

    Flickable {
        id: scroll

        objectName: "alerts.scroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 22

            ColumnLayout {
                spacing: 8

                OText {
                    objectName: "alerts.title"
                    text: "Episode alerts"
                    color: Theme.text
                    font.pixelSize: 28
                    font.weight: Font.Black
                }
                OText {
                    Layout.fillWidth: true
                    text: "Follow a series and Orvane tells you when the next Hungarian episode lands. Everything is checked on this device — there is no account and no server-side subscription."
                    color: Qt.alpha(Theme.text, 0.6)
                    font.pixelSize: TextStyles.caption
                    wrapMode: Text.Wrap
                }
                OText {
                    objectName: "alerts.lastCheck"
                    visible: page.screen.lastCheckLine !== ""
                    text: page.screen.lastCheckLine
                    color: Qt.alpha(Theme.text, 0.4)
                    font.pixelSize: 11
                }
            }
            LinkRow {
                objectName: "alerts.notificationSettings"
                Layout.fillWidth: true
                visible: Navigator.hasScreen("NotificationSettings")
                symbol: "bell.and.waves.left.and.right.fill"
                title: "Subtitle notification settings"
                detail: "Hungarian and English switches, test banner, history"
                onClicked: Navigator.openScreen("NotificationSettings")
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: permission.implicitHeight + 28
                radius: 18
                color: Theme.panel
                border.color: Qt.alpha(Theme.accent, 0.25)

                ColumnLayout {
                    id: permission

                    anchors.fill: parent
                    anchors.margins: 14
                    spacing: 12

                    RowLayout {
                        spacing: 10

                        Symbol {
                            name: page.screen.authorized ? "bell.badge.fill" : "bell.slash.fill"
                            size: 22
                            color: page.screen.authorized ? Theme.accent : StandardColors.orange
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3

                            OText {
                                objectName: "alerts.authorization"
                                text: page.screen.statusText
                                color: Theme.text
                                font.pixelSize: TextStyles.subheadline
                                font.bold: true
                            }
                            OText {
                                text: "Alerts arrive as desktop notifications."
                                color: Qt.alpha(Theme.text, 0.55)
                                font.pixelSize: 11
                            }
                        }
                    }
                    RowLayout {
                        spacing: 8

                        SmallButton {
                            objectName: "alerts.enable"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: "Enable"
                            symbol: "bell"
                            onClicked: page.screen.enable()
                        }
                        SmallButton {
                            objectName: "alerts.test"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: "Test"
                            symbol: "paperplane"
                            fill: Qt.alpha(Theme.text, 0.08)
                            onClicked: page.screen.sendTest()
                        }
                        SmallButton {
                            objectName: "alerts.check"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: page.screen.checkTitle
                            symbol: "arrow.clockwise"
                            fill: Qt.alpha(Theme.text, 0.08)
                            enabled: !page.screen.busy
                            onClicked: page.screen.checkNow()
                        }
                    }
                }
            }
            ColumnLayout {
                objectName: "alerts.schedule"
                visible: page.screen.queuedCount > 0
                Layout.fillWidth: true
                spacing: 10

                RowLayout {
                    spacing: 8

                    Symbol {
                        name: "clock.badge.checkmark.fill"
                        size: 16
                        color: Theme.accent
                    }
                    OText {
                        Layout.fillWidth: true
                        text: "Queued while the app is closed"
                        color: Theme.text
                        font.pixelSize: TextStyles.caption
                        font.bold: true
                    }
                    OText {
                        objectName: "alerts.schedule.count"
                        text: String(page.screen.queuedCount)
                        color: Qt.alpha(Theme.text, 0.45)
                        font.pixelSize: 11
                        font.bold: true
                    }
                }
                OText {
                    Layout.fillWidth: true
                    text: "The background check shows these itself, even on days Orvane is never opened."
                    color: Qt.alpha(Theme.text, 0.5)
                    font.pixelSize: 10
                    wrapMode: Text.Wrap
                }
                FormList {
                    Layout.fillWidth: true
                    pageFlickable: scroll
                    spacing: 10
                    model: page.screen.queued

                    delegate: AlertRowItem {
                        id: queued

                        required property int index
                        required property string line
                        required property string detail
                        required property string cover
                        required property string accessibleName

                        objectName: "alerts.queued." + queued.index
                        lineText: queued.line
                        detailText: queued.detail
                        coverSource: queued.cover
                        spokenName: queued.accessibleName
                        width: ListView.view.width
                        coverWidth: 30
                        coverHeight: 42
                        pressable: false
                    }
                }
            }
            ColumnLayout {
                objectName: "alerts.follows"
                visible: page.screen.following
                Layout.fillWidth: true
                spacing: 12

                SectionHeading {
                    title: "Following"
                }
                FormList {
                    Layout.fillWidth: true
                    pageFlickable: scroll
                    spacing: 12
                    model: page.screen.follows

                    delegate: RowLayout {
                        id: follow

                        required property int index
                        required property real animeId
                        required property string title
                        required property string line
                        required property string detail
                        required property string cover
                        required property bool flag

                        width: ListView.view.width
                        spacing: 8

                        AlertRowItem {
                            Layout.fillWidth: true
                            title: follow.title
                            lineText: follow.line
                            detailText: follow.detail
                            coverSource: follow.cover
                            coverWidth: 46
                            coverHeight: 66
                            pressable: false
                        }
                        FormSwitch {
                            objectName: "alerts.follow.switch." + follow.index
                            checked: follow.flag
                            text: ""
                            Accessible.name: "Notifications for " + follow.title
                            onToggled: page.screen.setNotifications(follow.animeId, checked)
                        }
                        SmallButton {
                            objectName: "alerts.follow.unfollow." + follow.index
                            text: ""
                            symbol: "trash"
                            fill: "transparent"
                            implicitWidth: 44
                            Accessible.name: "Unfollow " + follow.title
                            onClicked: page.screen.unfollow(follow.animeId)
                        }
                    }
                }
            }
            ColumnLayout {
                objectName: "alerts.empty"
                visible: !page.screen.following
                Layout.fillWidth: true
                spacing: 14

                SectionHeading {
                    title: "Nothing followed yet"
                }
                OText {
                    Layout.fillWidth: true
                    text: "Open a series and choose the bell, or start with one of these."
                    color: Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: TextStyles.caption
                    wrapMode: Text.Wrap
                }
                // One row of cards that comes to rest on whole cards.
                ListView {
                    id: suggestions

                    objectName: "alerts.suggestions"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 152 + 8 + 30 + 8 + 44
                    visible: suggestions.count > 0
                    orientation: ListView.Horizontal
                    spacing: 12
                    snapMode: ListView.SnapToItem
                    boundsBehavior: Flickable.StopAtBounds
                    clip: false
                    model: page.screen.suggestions
                    Accessible.role: Accessible.List
                    Accessible.name: page.screen.suggestionsName

                    delegate: OrvaneCard3D {
                        id: suggestion

                        required property int index
                        required property real animeId
                        required property string title
                        required property string cover

                        view: suggestions
                        strength: 12
                        width: 104
                        height: suggestions.height

                        ColumnLayout {
                            width: 104
                            spacing: 8

                            AnimeArtwork {
                                Layout.preferredWidth: 104
                                Layout.preferredHeight: 152
                                source: suggestion.cover
                                radius: 14
                            }
                            OText {
                                Layout.preferredWidth: 104
                                Layout.preferredHeight: 30
                                text: suggestion.title
                                color: Theme.text
                                font.pixelSize: 11
                                font.bold: true
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                            }
                            SmallButton {
                                objectName: "alerts.suggestion.follow." + suggestion.index
                                Layout.preferredWidth: 104
                                text: "Follow"
                                symbol: "bell.badge"
                                Accessible.name: "Follow " + suggestion.title
                                onClicked: page.screen.followSuggestion(suggestion.animeId)
                            }
                        }
                    }
                }
            }
            ColumnLayout {
                objectName: "alerts.announced"
                visible: page.screen.hasAnnounced
                Layout.fillWidth: true
                spacing: 10

                SectionHeading {
                    title: "Already announced"
                }
                FormList {
                    Layout.fillWidth: true
                    pageFlickable: scroll
                    spacing: 10
                    model: page.screen.announced

                    delegate: AlertRowItem {
                        id: hit

                        required property int index
                        required property string line
                        required property string cover
                        required property string accessibleName

                        objectName: "alerts.announced." + hit.index
                        width: ListView.view.width
                        lineText: hit.line
                        coverSource: hit.cover
                        spokenName: hit.accessibleName
                        coverWidth: 30
                        coverHeight: 42
                        pressable: false
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                SectionHeading {
                    title: "How it works"
                }
                Repeater {
                    model: page.screen.howItWorks

                    OText {
                        required property string modelData

                        Layout.fillWidth: true
                        text: modelData
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: TextStyles.caption
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
