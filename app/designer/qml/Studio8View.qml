pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Controls as Controls
import Orvane.ProfileLook
import Orvane.Designer
import Orvane.ProfileLookViews

// The profile designer: a live preview of the profile header, then one section for each part of the look.
// Every control writes the shared look, which stores each change at once, so "Done" only leaves.
NavigationPage {
    id: page

    readonly property DesignerScreen screen: Designer.screen(page, page.navigation)
    title: page.screen.title
    objectName: "studio8"
    flickable: scroller
    trailingItems: [
        BarButton {
            objectName: "studio8.done"
            text: "Done"
            onClicked: page.screen.done()
        }
    ]

    FormPage {
        id: scroller

        objectName: "studio8.scroll"
        anchors.fill: parent
        columnTop: 16
        spacing: 22

        // The preview row: the header inset 12 on every side of the panel (the row's 6 and its own 6 above
        // and below).
        Rectangle {
            objectName: "studio8.previewRow"
            Layout.fillWidth: true
            implicitHeight: preview.implicitHeight + 24
            radius: 16
            color: Theme.panel
            clip: true

            ProfileHeader8 {
                id: preview

                objectName: "studio8.preview"
                x: 12
                y: 12
                width: parent.width - 24
                name: page.screen.previewName
                avatar: page.screen.previewAvatar
                banner: page.screen.previewBanner
                status: page.screen.previewStatus
                accent: Studio8.accentColor
                level: page.screen.level
                progress: page.screen.progress
                balance: page.screen.balance
                streak: page.screen.streak
                episodes: page.screen.episodes
                badges: page.screen.earnedBadgeIds // qmllint disable type
                signedIn: page.screen.signedIn
            }
        }
        DesignerSection {
            title: "Layout"

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 8
                rowSpacing: 8

                Repeater {
                    model: page.screen.layouts

                    LayoutTile {
                        required property designerOption modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 10
                        option: modelData
                        accent: Studio8.accentColor
                        selected: Studio8.layout === modelData.raw
                        onClicked: Studio8.layout = modelData.raw
                    }
                }
            }
            Note {
                objectName: "studio8.layoutDescription"
                text: page.screen.layoutDescription
            }
        }
        DesignerSection {
            title: "Avatar"

            Controls.SegmentedPicker {
                objectName: "studio8.shape"
                Layout.fillWidth: true
                title: "Shape"
                labels: page.screen.shapeTitles // qmllint disable type
                currentIndex: page.screen.shapeIndex
                onActivated: index => page.screen.chooseShape(index)
            }
            GridLayout {
                id: rings

                Layout.fillWidth: true
                columns: Designer.columns(rings.width, 76, 8)
                columnSpacing: 8
                rowSpacing: 10

                Repeater {
                    model: page.screen.rings

                    RingTile {
                        required property designerOption modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 10
                        option: modelData
                        accent: Studio8.accentColor
                        selected: Studio8.ring === modelData.raw
                        onClicked: Studio8.ring = modelData.raw
                    }
                }
            }
            Controls.FormSwitch {
                objectName: "studio8.levelRing"
                Layout.fillWidth: true
                text: "Level progress ring"
                checked: Studio8.levelRing
                onToggled: Studio8.levelRing = checked
            }
        }
        DesignerSection {
            title: "Backdrop"

            GridLayout {
                id: patterns

                Layout.fillWidth: true
                columns: Designer.columns(patterns.width, 76, 8)
                columnSpacing: 8
                rowSpacing: 8

                Repeater {
                    model: page.screen.patterns

                    PatternTile {
                        required property designerOption modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 10
                        option: modelData
                        accent: Studio8.accentColor
                        selected: Studio8.pattern === modelData.raw
                        onClicked: Studio8.pattern = modelData.raw
                    }
                }
            }
        }
        AccentSection {
            Layout.fillWidth: true
            screen: page.screen
            columns: Designer.columns(width - 24, 56, 10)
        }
        IdentitySection {
            Layout.fillWidth: true
            screen: page.screen
            columns: Designer.columns(width - 24, 92, 8)
        }
        DesignerSection {
            title: "Links"

            Controls.FormTextField {
                Layout.fillWidth: true
                placeholderText: "Discord handle"
                inputMethodHints: Qt.ImhNoPredictiveText
                text: Studio8.discord
                onTextEdited: Studio8.discord = text
            }
            Controls.FormTextField {
                Layout.fillWidth: true
                placeholderText: "AniList username"
                inputMethodHints: Qt.ImhNoPredictiveText
                text: Studio8.anilist
                onTextEdited: Studio8.anilist = text
            }
            Controls.FormTextField {
                Layout.fillWidth: true
                placeholderText: "MyAnimeList username"
                inputMethodHints: Qt.ImhNoPredictiveText
                text: Studio8.mal
                onTextEdited: Studio8.mal = text
            }
            Note {
                text: "Shown as chips on your header. Nothing is sent anywhere — the app only displays them."
            }
        }
        BadgesSection {
            Layout.fillWidth: true
            screen: page.screen
            columns: Designer.columns(width - 24, 120, 8)
        }
        PrivacySection {
            Layout.fillWidth: true
        }
        PresetsSection {
            Layout.fillWidth: true
            store: page.screen.presets
        }
        DesignerSection {
            title: "Density"

            Controls.SegmentedPicker {
                Layout.fillWidth: true
                title: "Card density"
                labels: page.screen.densityTitles // qmllint disable type
                currentIndex: page.screen.densityIndex
                onActivated: index => page.screen.chooseDensity(index)
            }
            Note {
                text: "Compact fits more rows, Roomy adds air between the cards."
            }
        }
    }
}
