import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.ProfileLookViews

// The compact layout's top row: the avatar at the leading edge beside the name, tagline and status.
RowLayout {
    id: row

    required property ProfileHeaderModel look
    required property string name
    required property string avatar
    required property string status
    required property color accent
    required property real progress

    spacing: 14

    Studio8Avatar {
        objectName: "header.compactAvatar"
        raw: row.avatar
        decoration: row.look.equipped
        shape: row.look.shape
        ring: row.look.ring
        levelRing: row.look.levelRing
        progress: row.progress
        accent: row.accent
        size: row.look.avatarSize
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        OText {
            objectName: "header.compactName"
            Layout.fillWidth: true
            text: row.name
            color: Theme.text
            font.pixelSize: 20
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 15
        }
        OText {
            Layout.fillWidth: true
            visible: row.look.tagline !== ""
            text: row.look.tagline
            color: Qt.alpha(Theme.text, 0.6)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        StatusLine {
            visible: row.status !== ""
            status: row.status
            accent: row.accent
            dot: 6
            textSize: 11
            maxWidth: parent.width
        }
    }
}
