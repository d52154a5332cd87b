pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Banners
import Orvane.ProfileLook
import Orvane.ProfileEdit

// Customising the public profile: a live card over the status line, the banner (a preset or a photo),
// the accent, the about-me text and the decoration, all saved in one call; the screen closes after a save.
NavigationPage {
    id: page

    readonly property ProfileStudioScreen screen: ProfileScreens.profileStudio(page, page.lifecycle, page.navigation)
    readonly property color accent: Accent.colorFromHex(page.screen.accent)

    function openDecorations() {
        page.navigation.push(Navigator.screenPage("Decorations"), page.screen.decorationPicker(page.navigation));
    }

    title: page.screen.title
    flickable: form

    FormPage {
        id: form

        objectName: "studio.form"
        anchors.fill: parent
        maximumWidth: 640
        columnTop: 16
        endSpace: 32
        spacing: 20

        ProfileCard {
            objectName: "studio.card"
            Layout.fillWidth: true
            name: page.screen.cardName
            avatar: page.screen.cardAvatar
            banner: page.screen.banner
            status: page.screen.cardStatus
            bio: page.screen.bio
            decoration: page.screen.decoration
            accent: page.accent
        }
        StudioSection {
            heading: "Status"

            ProfileTextArea {
                id: statusField

                objectName: "studio.status"
                placeholder: "What are you up to?"
                text: page.screen.status
                minimumLines: 1
                maximumLines: 2
                next: suggestions.count > 0 ? suggestions.itemAt(0) : null
                onEdited: text => page.screen.status = text
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    id: suggestions

                    model: page.screen.statusSuggestions

                    Chip {
                        required property string modelData
                        required property int index

                        objectName: "studio.status.suggestion." + index
                        text: modelData
                        tint: page.accent
                        onClicked: page.screen.status = modelData
                    }
                }
            }
            OText {
                objectName: "studio.status.count"
                text: page.screen.statusCounter
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: 11
            }
        }
        StudioSection {
            heading: "Banner"

            Grid {
                id: presets

                readonly property int across: Math.max(1, Math.floor((presets.width + 8) / (78 + 8)))

                Layout.fillWidth: true
                columns: presets.across
                spacing: 8

                Repeater {
                    model: Banners.presets

                    StudioPresetTile {
                        required property var modelData

                        width: (presets.width - (presets.across - 1) * 8) / presets.across
                        presetId: modelData.id
                        presetName: modelData.name
                        animated: modelData.animated
                        chosen: page.screen.chosenPreset === modelData.id
                        onClicked: page.screen.choosePreset(modelData.id)
                    }
                }
            }
            RowLayout {
                Layout.minimumHeight: 40
                spacing: 10

                Chip {
                    objectName: "studio.photo"
                    text: page.screen.photoButtonText
                    font.pixelSize: 13
                    enabled: !page.screen.importing
                    onClicked: photoDialog.open()
                }
                Chip {
                    objectName: "studio.removePhoto"
                    visible: page.screen.showsRemovePhoto
                    text: "Remove photo"
                    font.pixelSize: 13
                    tint: StandardColors.red
                    onClicked: page.screen.removePhoto()
                }
            }
        }
        StudioSection {
            heading: "Accent"

            Row {
                spacing: 10

                Repeater {
                    model: Accent.swatches

                    ButtonBase {
                        id: swatch

                        required property var modelData
                        readonly property bool chosen: Accent.isChosen(page.screen.accent, swatch.modelData.hex)

                        objectName: "studio.accent." + swatch.modelData.name
                        width: 30
                        height: 30
                        accessibleRole: Accessible.RadioButton
                        Accessible.name: swatch.modelData.name
                        Accessible.checked: swatch.chosen
                        onClicked: page.screen.accent = swatch.modelData.hex

                        background: Rectangle {
                            radius: width / 2
                            color: Accent.colorFromHex(swatch.modelData.hex)
                            border.width: swatch.chosen ? 2 : 0
                            border.color: StandardColors.white

                            FocusRing {
                                visible: swatch.visualFocus
                                innerRadius: width / 2
                            }
                        }
                        contentItem: Symbol {
                            visible: swatch.chosen
                            name: "checkmark"
                            size: 12
                            font.weight: Font.Black
                            color: Qt.rgba(0, 0, 0, 0.7)
                        }
                    }
                }
            }
        }
        StudioSection {
            heading: "About me"

            ProfileTextArea {
                objectName: "studio.bio"
                placeholder: "A line about your taste (up to 300 characters)"
                text: page.screen.bio
                minimumLines: 3
                maximumLines: 6
                next: decorationRow
                onEdited: text => page.screen.bio = text
            }
            OText {
                objectName: "studio.bio.count"
                text: page.screen.bioCounter
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: 11
            }
        }
        StudioSection {
            heading: "Avatar decoration"

            StudioDecorationRow {
                id: decorationRow

                Layout.fillWidth: true
                screen: page.screen
                onClicked: page.openDecorations()
            }
        }
        ErrorNotice {
            objectName: "studio.error"
            Layout.fillWidth: true
            visible: page.screen.error !== ""
            text: page.screen.error
        }
        RowLayout {
            Layout.fillWidth: true
            visible: page.screen.message !== ""
            spacing: 6

            Symbol {
                name: "checkmark.circle.fill"
                size: 14
                color: StandardColors.green
            }
            OText {
                objectName: "studio.message"
                Layout.fillWidth: true
                text: page.screen.message
                color: StandardColors.green
                font.pixelSize: TextStyles.caption
            }
        }
        ButtonBase {
            id: save

            objectName: "studio.save"
            Layout.fillWidth: true
            implicitHeight: 48
            enabled: page.screen.canSave
            text: page.screen.saveTitle
            Accessible.role: Accessible.Button
            Accessible.name: save.text
            opacity: save.enabled ? 1 : 0.45
            onClicked: page.screen.save()

            background: Rectangle {
                radius: 14
                color: save.down ? Qt.darker(page.accent, 1.15) : page.accent

                FocusRing {
                    visible: save.visualFocus
                    innerRadius: 14
                }
            }
            contentItem: OText {
                text: save.text
                color: StandardColors.black
                font.pixelSize: TextStyles.subheadline
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    FilePicker {
        id: photoDialog

        title: "Choose a photo"
        onPicked: file => page.screen.importPhoto(file)
    }
}
