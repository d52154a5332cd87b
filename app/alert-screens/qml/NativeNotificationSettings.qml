pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.AlertScreens

// Subtitle alerts: the permission, the master switch, the two languages, followed series only, a check
// by hand, the test banner, forgetting what this device has seen, and the latest drops.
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

            OText {
                objectName: "notify.title"
                text: "Subtitle alerts"
                color: Theme.text
                font.pixelSize: 30
                font.weight: Font.Black
            }
            OText {
                Layout.fillWidth: true
                text: "Pick the languages you read and Orvane tells you the moment a new subtitle lands — Hungarian, English, or both."
                color: Qt.alpha(Theme.text, 0.6)
                font.pixelSize: TextStyles.caption
                wrapMode: Text.Wrap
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
                    SmallButton {
                        objectName: "notify.allow"
                        visible: !page.screen.allowed
                        text: "Allow notifications"
                        symbol: "bell.badge.fill"
                        fill: Qt.alpha(Theme.text, 0.12)
                        onClicked: page.screen.requestPermission()
                    }
                    OText {
                        objectName: "notify.hint"
                        Layout.fillWidth: true
                        visible: page.screen.showPermissionHint
                        text: "Notifications stay off. Choose Allow notifications again whenever you change your mind."
                        color: StandardColors.orange
                        font.pixelSize: 11
                        wrapMode: Text.Wrap
                    }
                }
            }
            OrvaneGlassCard {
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
                        text: "Subtitle alerts"
                        checked: page.screen.enabled
                        onToggled: page.screen.setEnabled(checked)
                    }
                    OText {
                        objectName: "notify.summary"
                        text: page.screen.summary
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: 11
                    }
                    OText {
                        Layout.fillWidth: true
                        text: "A banner arrives at most once per series per language, and only for the newest missing episode — a series that catches up three episodes at once is still one notification."
                        color: Qt.alpha(Theme.text, 0.5)
                        font.pixelSize: 11
                        wrapMode: Text.Wrap
                    }
                }
            }
            OrvaneGlassCard {
                Layout.fillWidth: true
                cornerRadius: 26
                padding: 16
                enabled: page.screen.enabled
                opacity: page.screen.enabled ? 1 : 0.55

                ColumnLayout {
                    width: parent.width
                    spacing: 14

                    OText {
                        text: "Languages"
                        color: Qt.alpha(Theme.text, 0.45)
                        font.pixelSize: 11
                        font.weight: Font.Black
                        font.letterSpacing: 1
                    }
                    FormSwitch {
                        objectName: "notify.lang.hu"
                        Layout.fillWidth: true
                        text: "Hungarian · " + page.screen.hungarianCount
                        checked: page.screen.hungarian
                        Accessible.name: "Hungarian subtitle alerts"
                        onToggled: page.screen.setLanguage("hu", checked)
                    }
                    FormSwitch {
                        objectName: "notify.lang.en"
                        Layout.fillWidth: true
                        text: "English · " + page.screen.englishCount
                        checked: page.screen.english
                        Accessible.name: "English subtitle alerts"
                        onToggled: page.screen.setLanguage("en", checked)
                    }
                    FormSwitch {
                        objectName: "notify.followedOnly"
                        Layout.fillWidth: true
                        text: "Only series I follow"
                        checked: page.screen.followedOnly
                        onToggled: page.screen.setFollowedOnly(checked)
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
                        TextLink {
                            objectName: "notify.manage"
                            visible: Navigator.hasScreen("Alerts")
                            text: "Manage"
                            onClicked: Navigator.openScreen("Alerts")
                        }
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
                        spacing: 10

                        SmallButton {
                            objectName: "notify.check"
                            text: "Check now"
                            symbol: "arrow.clockwise"
                            enabled: !page.screen.busy
                            onClicked: page.screen.checkNow()
                        }
                        SmallButton {
                            objectName: "notify.test"
                            text: "Test banner"
                            symbol: "bell.and.waves.left.and.right"
                            fill: Qt.alpha(Theme.text, 0.1)
                            onClicked: page.screen.sendTest()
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
                        text: "Forget what I have seen"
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
                            text: "Latest drops"
                            color: Qt.alpha(Theme.text, 0.45)
                            font.pixelSize: 11
                            font.weight: Font.Black
                            font.letterSpacing: 1
                        }
                        TextLink {
                            objectName: "notify.allDrops"
                            visible: Navigator.hasScreen("SubtitleRadar")
                            text: "All"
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
                        text: "Nothing published in the selected languages in the last two weeks."
                        color: Qt.alpha(Theme.text, 0.5)
                        font.pixelSize: TextStyles.caption
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
