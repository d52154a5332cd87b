import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DecorationViews
import Orvane.ProfileEdit

// The studio's way to the decoration picker: what is worn on a small avatar, and whether anything is.
ButtonBase {
    id: row

    required property ProfileStudioScreen screen

    objectName: "studio.decoration"
    implicitHeight: content.implicitHeight + 24
    text: row.screen.decorationTitle
    Accessible.role: Accessible.Button
    Accessible.name: "Avatar decoration, " + row.screen.decorationTitle

    background: Rectangle {
        radius: 14
        color: Qt.rgba(1, 1, 1, row.down ? 0.1 : 0.05)

        FocusRing {
            visible: row.visualFocus
            innerRadius: 14
        }
    }
    contentItem: RowLayout {
        id: content

        spacing: 12

        NativeAvatar {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            raw: ""
            decoration: row.screen.decoration
            animated: false
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            OText {
                objectName: "studio.decoration.title"
                text: row.screen.decorationTitle
                color: Theme.text
                font.pixelSize: TextStyles.subheadline
                font.bold: true
            }
            OText {
                Layout.fillWidth: true
                text: "Free and paid picks, two layers"
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: 11
                wrapMode: Text.Wrap
            }
        }
        Symbol {
            name: "chevron.right"
            size: 12
            font.weight: Font.Bold
            color: Qt.alpha(Theme.text, 0.45)
        }
    }
}
