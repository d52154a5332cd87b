pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.Controls
import Orvane.ProfileEdit

// Editing the public profile: the avatar with its decorations, the name, bio, avatar and banner (typed
// addresses or picked photos), the save, and the e-mail verification by a mailed code. The fields are
// filled once per opening; what is typed stays until it is saved or the screen is left.
NavigationPage {
    id: page

    readonly property EditProfileScreen screen: ProfileScreens.editProfile(page, page.lifecycle)

    function openDecorations() {
        page.navigation.push(Navigator.screenPage("Decorations"), page.screen.decorationPicker(page.navigation));
    }

    title: page.screen.title
    flickable: form

    FormPage {
        id: form

        objectName: "profile.edit.form"
        anchors.fill: parent
        maximumWidth: 640
        columnTop: 8
        endSpace: 40
        spacing: 24

        EditProfileHeader {
            Layout.fillWidth: true
            screen: page.screen
            onChooseDecoration: page.openDecorations()
        }
        EditProfileFields {
            Layout.fillWidth: true
            screen: page.screen
            pageShown: page.lifecycle.isShown
            onChooseAvatar: avatarDialog.open()
            onChooseBanner: bannerDialog.open()
            onChooseDecoration: page.openDecorations()
        }
        FormSection {
            Layout.fillWidth: true
            title: "Verify email"

            FormRow {
                TextButton {
                    objectName: "profile.edit.sendCode"
                    Layout.fillWidth: true
                    radius: 12
                    verticalPadding: 6
                    symbolSize: 17
                    text: "Send verification code"
                    symbol: "envelope"
                    enabled: page.screen.canSendCode
                    onClicked: page.screen.sendVerificationCode()
                }
            }
            FormRow {
                FormTextField {
                    objectName: "profile.edit.code"
                    Layout.fillWidth: true
                    placeholderText: "Code"
                    text: page.screen.code
                    inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
                    onTextEdited: page.screen.code = text
                }
            }
            FormRow {
                TextButton {
                    objectName: "profile.edit.verify"
                    Layout.fillWidth: true
                    radius: 12
                    verticalPadding: 6
                    symbolSize: 17
                    text: "Verify code"
                    symbol: "checkmark.circle.fill"
                    enabled: page.screen.canVerify
                    onClicked: page.screen.verifyCode()
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            visible: page.screen.message !== ""

            FormRow {
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Symbol {
                        id: tick

                        name: "checkmark.circle.fill"
                        size: 17
                        color: StandardColors.green
                    }
                    OText {
                        id: message

                        objectName: "profile.edit.message"
                        Layout.fillWidth: true
                        text: page.screen.message
                        color: StandardColors.green
                        font.pixelSize: TextStyles.subheadline
                        wrapMode: Text.Wrap
                        // A new message gives the tick a small bounce.
                        onTextChanged: if (!Motion.reduceMotion && message.visible) bounce.restart()
                    }
                }
            }
        }
        FormSection {
            Layout.fillWidth: true
            visible: page.screen.error !== ""

            FormRow {
                ErrorNotice {
                    objectName: "profile.edit.error"
                    Layout.fillWidth: true
                    text: page.screen.error
                }
            }
            FormRow {
                visible: page.screen.canRetryLoad

                TextButton {
                    objectName: "profile.edit.retry"
                    Layout.fillWidth: true
                    radius: 12
                    verticalPadding: 6
                    symbolSize: 17
                    text: "Retry"
                    symbol: "arrow.clockwise"
                    onClicked: page.screen.retryLoad()
                }
            }
        }
    }
    SequentialAnimation {
        id: bounce

        NumberAnimation {
            target: tick
            property: "scale"
            to: 1.35
            duration: 140
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: tick
            property: "scale"
            to: 1
            duration: 220
            easing.type: Easing.OutBack
        }
    }
    FilePicker {
        id: avatarDialog

        title: "Choose avatar"
        onPicked: file => page.screen.importPhoto(file, false)
    }
    FilePicker {
        id: bannerDialog

        title: "Choose banner"
        onPicked: file => page.screen.importPhoto(file, true)
    }
}
