pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.AlertScreens

// Subtitle alerts: the header with both languages' badges, the permission, the master switch, the two
// languages, followed series only, a check by hand with the test banner and forgetting what this device has
// seen, the latest drops, and how the check works.
NavigationPage {
    id: page

    readonly property NotificationSettingsScreen screen: AlertScreens.notificationSettings(page, page.lifecycle)

    title: page.screen.heading
    objectName: "settings.notifications"
    flickable: scroll

    Flickable {
        id: scroll

        anchors.fill: parent
        contentHeight: column.implicitHeight + 44
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 18

            // The header's lines stand 8 apart, closer than the column's blocks.
            OText {
                objectName: "notify.title"
                text: page.screen.headline
                color: Theme.text
                font.pixelSize: 30
                font.weight: Font.Black
            }
            OText {
                Layout.fillWidth: true
                Layout.topMargin: -10
                text: page.screen.intro
                color: Qt.alpha(Theme.text, 0.6)
                font.pixelSize: TextStyles.caption
                wrapMode: Text.Wrap
            }
            RowLayout {
                objectName: "notify.badges"
                Layout.topMargin: -10
                spacing: 6

                LanguageBadge {
                    code: "hu"
                    verbose: true
                }
                LanguageBadge {
                    code: "en"
                    verbose: true
                }
            }
            OrvaneGlassCard {
                objectName: "notify.status"
                Layout.fillWidth: true
                cornerRadius: 26
                padding: 16
                tint: page.screen.allowed ? Qt.alpha(AlertScreens.hungarianColor, 0.18) : Qt.alpha(StandardColors.orange, 0.18)

                ColumnLayout {
                    width: parent.width
                    spacing: 10

                    RowLayout {
                        spacing: 8

                        Symbol {
                            name: page.screen.allowed ? "checkmark.seal.fill" : "exclamationmark.triangle.fill"
                            size: 16
                            color: page.screen.allowed ? AlertScreens.hungarianColor : StandardColors.orange
                        }
                        OText {
                            objectName: "notify.statusText"
                            text: page.screen.statusText
                            color: Theme.text
                            font.pixelSize: TextStyles.subheadline
                            font.bold: true
                        }
                    }
                    OText {
                        Layout.fillWidth: true
                        text: page.screen.explanation
                        color: Qt.alpha(Theme.text, 0.6)
                        font.pixelSize: TextStyles.caption
                        wrapMode: Text.Wrap
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: !page.screen.allowed || page.screen.busy
                        spacing: 10

                        SmallButton {
                            objectName: "notify.allow"
                            visible: !page.screen.allowed
                            text: page.screen.allowLabel
                            symbol: "bell.badge.fill"
                            fill: Qt.alpha(StandardColors.white, 0.12)
                            onClicked: page.screen.requestPermission()
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        Basic.BusyIndicator {
                            objectName: "notify.permissionBusy"
                            visible: page.screen.busy
                            running: page.screen.busy && !Motion.reduceMotion
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                        }
                    }
                    OText {
                        objectName: "notify.hint"
                        Layout.fillWidth: true
                        visible: page.screen.showPermissionHint
                        text: page.screen.permissionHint
                        color: StandardColors.orange
                        font.pixelSize: 11
                        wrapMode: Text.Wrap
                    }
                }
            }
            OrvaneGlassCard {
                objectName: "notify.masterCard"
                Layout.fillWidth: true
                cornerRadius: 26
                padding: 16
                tint: page.screen.enabled ? Qt.alpha(Theme.accent, 0.2) : "transparent"

                ColumnLayout {
                    width: parent.width
                    spacing: 12

                    FormSwitch {
                        objectName: "notify.master"
                        Layout.fillWidth: true
                        text: page.screen.masterTitle
                        checked: page.screen.enabled
                        onToggled: page.screen.setEnabled(checked)
                    }
                    OText {
                        objectName: "notify.summary"
                        text: page.screen.summary
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: 11
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        color: Qt.alpha(StandardColors.white, 0.1)
                    }
                    OText {
                        Layout.fillWidth: true
                        text: page.screen.masterNote
                        color: Qt.alpha(Theme.text, 0.5)
                        font.pixelSize: 11
                        wrapMode: Text.Wrap
                    }
                }
            }
            OrvaneGlassCard {
                objectName: "notify.languages"
                Layout.fillWidth: true
                cornerRadius: 26
                padding: 16
                enabled: page.screen.enabled
                opacity: page.screen.enabled ? 1 : 0.55

                ColumnLayout {
                    width: parent.width
                    spacing: 14

                    OText {
                        text: page.screen.languagesTitle
                        color: Qt.alpha(Theme.text, 0.45)
                        font.pixelSize: 11
                        font.weight: Font.Black
                        font.letterSpacing: 1
                    }
                    LanguageSwitchRow {
                        Layout.fillWidth: true
                        code: "hu"
                        countText: page.screen.hungarianCount
                        checked: page.screen.hungarian
                        onToggled: on => page.screen.setLanguage("hu", on)
                    }
                    LanguageSwitchRow {
                        Layout.fillWidth: true
                        code: "en"
                        countText: page.screen.englishCount
                        checked: page.screen.english
                        onToggled: on => page.screen.setLanguage("en", on)
                    }
                }
            }
            OrvaneGlassCard {
                objectName: "notify.followedCard"
                Layout.fillWidth: true
                cornerRadius: 26
                padding: 16
                enabled: page.screen.enabled
                opacity: page.screen.enabled ? 1 : 0.55

                ColumnLayout {
                    width: parent.width
                    spacing: 10

                    FormSwitch {
                        objectName: "notify.followedOnly"
                        Layout.fillWidth: true
                        text: page.screen.followedOnlyTitle
                        checked: page.screen.followedOnly
                        onToggled: page.screen.setFollowedOnly(checked)
                    }
                    OText {
                        Layout.fillWidth: true
                        text: page.screen.followedOnlyDetail
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: 11
                        wrapMode: Text.Wrap
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Symbol {
                            name: "heart.text.square"
                            size: 14
                            color: Qt.alpha(Theme.text, 0.5)
                        }
                        OText {
                            objectName: "notify.followLine"
                            Layout.fillWidth: true
                            text: page.screen.followLine
                            color: Qt.alpha(Theme.text, 0.55)
                            font.pixelSize: 11
                            wrapMode: Text.Wrap
                        }
                        TextButton {
                            objectName: "notify.manage"
                            centred: true
                            horizontalPadding: 8
                            radius: 8
                            font.pixelSize: 11
                            font.weight: Font.Bold
                            Accessible.role: Accessible.Link
                            visible: Navigator.hasScreen("Alerts")
                            text: page.screen.manageLabel
                            onClicked: Navigator.openScreen("Alerts")
                        }
                    }
                }
            }
            OrvaneGlassCard {
                objectName: "notify.actions"
                Layout.fillWidth: true
                cornerRadius: 26
                padding: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 12

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10

                        SmallButton {
                            objectName: "notify.check"
                            text: page.screen.checkLabel
                            symbol: "arrow.clockwise"
                            fill: Qt.alpha(Theme.accent, 0.22)
                            enabled: !page.screen.busy
                            onClicked: page.screen.checkNow()
                        }
                        SmallButton {
                            objectName: "notify.test"
                            text: page.screen.testLabel
                            symbol: "bell.and.waves.left.and.right"
                            fill: Qt.alpha(StandardColors.white, 0.1)
                            onClicked: page.screen.sendTest()
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        Basic.BusyIndicator {
                            objectName: "notify.checkBusy"
                            visible: page.screen.busy
                            running: page.screen.busy && !Motion.reduceMotion
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                        }
                    }
                    OText {
                        objectName: "notify.result"
                        Layout.fillWidth: true
                        visible: page.screen.resultLine !== ""
                        text: page.screen.resultLine
                        color: AlertScreens.hungarianColor
                        font.pixelSize: 11
                        wrapMode: Text.Wrap
                    }
                    OText {
                        objectName: "notify.lastCheck"
                        Layout.fillWidth: true
                        text: page.screen.lastCheckLine
                        color: Qt.alpha(Theme.text, 0.45)
                        font.pixelSize: 11
                        wrapMode: Text.Wrap
                    }
                    SmallButton {
                        objectName: "notify.reset"
                        text: page.screen.resetLabel
                        fill: "transparent"
                        onClicked: page.screen.forgetSeen()
                    }
                }
            }
            OrvaneGlassCard {
                Layout.fillWidth: true
                cornerRadius: 26
                padding: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 12

                    RowLayout {
                        Layout.fillWidth: true

                        OText {
                            Layout.fillWidth: true
                            text: page.screen.latestTitle
                            color: Qt.alpha(Theme.text, 0.45)
                            font.pixelSize: 11
                            font.weight: Font.Black
                            font.letterSpacing: 1
                        }
                        TextButton {
                            objectName: "notify.allDrops"
                            centred: true
                            horizontalPadding: 8
                            radius: 8
                            font.pixelSize: 11
                            font.weight: Font.Bold
                            Accessible.role: Accessible.Link
                            visible: Navigator.hasScreen("SubtitleRadar")
                            text: page.screen.allLabel
                            onClicked: Navigator.openScreen("SubtitleRadar")
                        }
                    }
                    Repeater {
                        model: page.screen.latest

                        AlertRowItem {
                            id: drop

                            required property string key
                            required property string line
                            required property string detail
                            required property string pill
                            required property string accessibleName

                            objectName: "subtitle.row." + drop.key
                            lineText: drop.line + " · " + drop.detail
                            pillText: drop.pill
                            spokenName: drop.accessibleName
                            Layout.fillWidth: true
                            color: "transparent"
                            coverWidth: 0
                            coverHeight: 36
                            pillTint: AlertScreens.languageColor(drop.pill)
                            pressable: false
                        }
                    }
                    OText {
                        objectName: "notify.latestEmpty"
                        Layout.fillWidth: true
                        visible: page.screen.latestEmpty
                        text: page.screen.latestEmptyText
                        color: Qt.alpha(Theme.text, 0.5)
                        font.pixelSize: TextStyles.caption
                        wrapMode: Text.Wrap
                    }
                }
            }
            ColumnLayout {
                objectName: "notify.how"
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 6

                OText {
                    text: page.screen.howTitle
                    color: Qt.alpha(Theme.text, 0.7)
                    font.pixelSize: TextStyles.caption
                    font.bold: true
                }
                OText {
                    Layout.fillWidth: true
                    text: page.screen.howText
                    color: Qt.alpha(Theme.text, 0.45)
                    font.pixelSize: 11
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
