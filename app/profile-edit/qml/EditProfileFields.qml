import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.DecorationViews
import Orvane.ProfileEdit

// The "Profile" section of the edit form: name, bio with its counter, the avatar and banner as addresses
// or photos, the decorations row and the save button, which breathes while it is on screen.
FormSection {
    id: fields

    required property EditProfileScreen screen
    required property bool pageShown

    signal chooseAvatar
    signal chooseBanner
    signal chooseDecoration

    title: "Profile"
    footer: fields.screen.loadingNote

    FormRow {
        FormTextField {
            id: username

            objectName: "profile.edit.username"
            Layout.fillWidth: true
            placeholderText: "Username"
            text: fields.screen.username
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase
            onTextEdited: fields.screen.username = username.text
        }
    }
    FormRow {
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            ProfileTextArea {
                objectName: "profile.edit.bio"
                placeholder: "Bio (up to 300 characters)"
                text: fields.screen.bio
                minimumLines: 3
                maximumLines: 6
                next: avatarField
                onEdited: text => fields.screen.bio = text
            }
            OText {
                objectName: "profile.edit.bioCount"
                Layout.fillWidth: true
                text: fields.screen.bioCounter
                color: fields.screen.bioTooLong ? StandardColors.orange : Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.caption
            }
        }
    }
    FormRow {
        FormTextField {
            id: avatarField

            objectName: "profile.edit.avatar"
            Layout.fillWidth: true
            placeholderText: "Avatar HTTPS URL"
            text: fields.screen.avatarField
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            onTextEdited: fields.screen.avatar = avatarField.text
        }
    }
    FormRow {
        TextButton {
            objectName: "profile.edit.chooseAvatar"
            Layout.fillWidth: true
            radius: 12
            verticalPadding: 6
            symbolSize: 17
            text: "Choose avatar"
            symbol: "photo"
            working: fields.screen.importingAvatar
            onClicked: fields.chooseAvatar()
        }
    }
    FormRow {
        FormTextField {
            id: bannerField

            objectName: "profile.edit.banner"
            Layout.fillWidth: true
            placeholderText: "Banner HTTPS URL"
            text: fields.screen.bannerField
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            onTextEdited: fields.screen.banner = bannerField.text
        }
    }
    FormRow {
        TextButton {
            objectName: "profile.edit.chooseBanner"
            Layout.fillWidth: true
            radius: 12
            verticalPadding: 6
            symbolSize: 17
            text: "Choose banner"
            symbol: "photo"
            working: fields.screen.importingBanner
            onClicked: fields.chooseBanner()
        }
    }
    FormRow {
        ButtonBase {
            id: decorationsRow

            objectName: "profile.edit.decorations"
            Layout.fillWidth: true
            implicitHeight: Math.max(56, decorationsContent.implicitHeight + 12)
            text: "Avatar decorations"
            Accessible.role: Accessible.Button
            Accessible.name: decorationsRow.text + ", " + fields.screen.decorationSummary
            onClicked: fields.chooseDecoration()

            background: Rectangle {
                radius: 12
                color: decorationsRow.down ? Qt.alpha(Theme.text, 0.08) : "transparent"

                FocusRing {
                    visible: decorationsRow.visualFocus
                    innerRadius: 12
                }
            }
            contentItem: RowLayout {
                id: decorationsContent

                spacing: 12

                NativeAvatar {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    raw: fields.screen.avatar
                    decoration: fields.screen.decoration
                    animated: fields.pageShown
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    OText {
                        Layout.fillWidth: true
                        text: decorationsRow.text
                        color: Theme.text
                        font.pixelSize: TextStyles.body
                    }
                    OText {
                        Layout.fillWidth: true
                        text: fields.screen.decorationSummary
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: TextStyles.caption
                        wrapMode: Text.Wrap
                    }
                }
                Symbol {
                    name: "chevron.right"
                    size: 14
                    color: Qt.alpha(Theme.text, 0.4)
                }
            }
        }
    }
    FormRow {
        TextButton {
            id: save

            // Swells to 1.02 and back while it is on screen; presses in while the save runs.
            property real breath: 1

            objectName: "profile.edit.save"
            Layout.fillWidth: true
            radius: 12
            verticalPadding: 6
            symbolSize: 17
            text: "Save profile"
            symbol: "checkmark.circle.fill"
            prominent: true
            working: fields.screen.busy
            enabled: fields.screen.canSave
            scale: fields.screen.busy ? 0.97 : save.breath
            onClicked: fields.screen.save()

            SequentialAnimation {
                running: fields.pageShown && save.visible && !fields.screen.busy && !Motion.reduceMotion
                loops: Animation.Infinite

                NumberAnimation {
                    target: save
                    property: "breath"
                    from: 1
                    to: 1.02
                    duration: 2200
                    easing.type: Easing.InOutQuad
                }
                NumberAnimation {
                    target: save
                    property: "breath"
                    from: 1.02
                    to: 1
                    duration: 2200
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }
}
