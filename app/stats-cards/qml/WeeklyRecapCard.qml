pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.StatsCards

// The week at a glance: minutes watched in the last seven days, a bar per calendar day ending today, and
// the episodes finished.
Rectangle {
    id: card

    required property ProgressCards cards

    objectName: "profile.weeklyRecap"
    implicitHeight: column.implicitHeight + 32
    radius: 18
    color: Theme.panel
    Accessible.role: Accessible.Grouping
    Accessible.name: card.cards.recapTitle + ", " + card.cards.minutesText + ", " + card.cards.finishedText

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        RowLayout {
            Layout.fillWidth: true

            SectionHeading {
                title: card.cards.recapTitle
            }
            Item {
                Layout.fillWidth: true
            }
            Pill {
                text: card.cards.minutesText
                tint: Theme.accent
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 96

            RowLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: 10

                Repeater {
                    model: card.cards.bars

                    delegate: ColumnLayout {
                        id: day

                        required property recapBar modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignBottom
                        spacing: 6

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: day.modelData.height
                            radius: 5
                            gradient: Gradient {
                                GradientStop {
                                    position: 0
                                    color: day.modelData.watched ? StandardColors.cyan : Qt.alpha(Theme.surfaceMark, 0.08)
                                }
                                GradientStop {
                                    position: 1
                                    color: day.modelData.watched ? Theme.accent : Qt.alpha(Theme.surfaceMark, 0.08)
                                }
                            }
                        }
                        OText {
                            Layout.alignment: Qt.AlignHCenter
                            text: day.modelData.label
                            color: Qt.alpha(Theme.text, 0.5)
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
        OText {
            Layout.fillWidth: true
            text: card.cards.finishedText
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
        }
    }
}
