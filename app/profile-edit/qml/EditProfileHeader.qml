import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DecorationViews
import Orvane.ProfileEdit

// The top of the edit form: the avatar as it will look, what it wears, and the way to the decorations.
ColumnLayout {
    id: header

    required property EditProfileScreen screen

    signal chooseDecoration

    spacing: 12

    NativeAvatar {
        objectName: "profile.edit.avatarPreview"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        Layout.preferredWidth: 132
        Layout.preferredHeight: 132
        raw: header.screen.avatar
        decoration: header.screen.decoration
        animated: true
    }
    OText {
        objectName: "profile.edit.decorationSummary"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: header.screen.decorationSummary
        color: Theme.text
        font.pixelSize: 13
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }
    ButtonBase {
        id: choose

        objectName: "profile.decorations.choose"
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        implicitHeight: 44
        text: "Choose a decoration"
        Accessible.role: Accessible.Button
        Accessible.name: choose.text
        onClicked: header.chooseDecoration()

        background: Rectangle {
            radius: height / 2
            color: Qt.alpha(Theme.accent, choose.down ? 0.26 : 0.16)

            FocusRing {
                visible: choose.visualFocus
                innerRadius: height / 2
            }
        }
        contentItem: RowLayout {
            spacing: 8

            Item {
                Layout.fillWidth: true
            }
            Symbol {
                name: "sparkles"
                size: 16
                color: Theme.accent
            }
            OText {
                text: choose.text
                color: Theme.accent
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }
}
