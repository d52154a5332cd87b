pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.LabKit
import Orvane.LabScreens

// The lab's hub: the release line, the credits, watched-time and streak figures, a row for each room and
// the closing note. A row opens its room; the rooms keep their own state.
NavigationPage {
    id: page

    readonly property LabHubScreen screen: LabScreens.hub(page, page.lifecycle)

    title: page.screen.title
    flickable: form
    FormPage {
        id: form

        objectName: "lab.form"
        anchors.fill: parent
        columnTop: 12
        spacing: 14

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            RowLayout {
                spacing: 6

                Symbol {
                    name: "flask.fill"
                    size: 14
                    color: Theme.accent
                }
                OText {
                    objectName: "lab.version"
                    text: page.screen.version
                    color: Theme.accent
                    font.pixelSize: TextStyles.footnote
                    font.weight: Font.Black
                }
                OText {
                    objectName: "lab.count"
                    text: page.screen.countText
                    color: Qt.alpha(Theme.text, 0.5)
                    font.pixelSize: TextStyles.footnote
                    font.weight: Font.DemiBold
                }
            }
            OText {
                Layout.fillWidth: true
                text: page.screen.heading
                color: Theme.text
                font.pixelSize: 28
                font.weight: Font.Black
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            OText {
                Layout.fillWidth: true
                text: page.screen.paragraph
                color: Qt.alpha(Theme.text, 0.6)
                font.pixelSize: TextStyles.subheadline
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 10

                LabStat {
                    objectName: "lab.stat.credits"
                    value: page.screen.balanceText
                    label: page.screen.texts.credits
                    tint: StandardColors.yellow
                }
                LabStat {
                    objectName: "lab.stat.watched"
                    value: page.screen.watchedText
                    label: page.screen.texts.watched
                    tint: Theme.accent
                }
                LabStat {
                    objectName: "lab.stat.streak"
                    value: page.screen.streakText
                    label: page.screen.texts.streak
                    tint: Theme.secondary
                }
            }
        }
        Repeater {
            model: page.screen.rooms

            LabRoomButton {
                Layout.fillWidth: true
                onActivated: rawValue => page.screen.open(rawValue)
            }
        }
        OText {
            objectName: "lab.note"
            Layout.fillWidth: true
            text: page.screen.note
            color: Qt.alpha(Theme.text, 0.45)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
        }
    }
}
