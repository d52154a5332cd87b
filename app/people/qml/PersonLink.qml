import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DecorationViews

// A person as the search results and the requests show them: the avatar and the name, a link to their
// public profile.
ButtonBase {
    id: link

    required property string name
    required property string avatar

    padding: 4
    text: link.name
    Accessible.role: Accessible.Link
    Accessible.name: link.name

    background: Rectangle {
        radius: 10
        color: link.down ? Qt.alpha(Theme.text, 0.08) : "transparent"

        FocusRing {
            visible: link.visualFocus
            innerRadius: 10
        }
    }
    contentItem: RowLayout {
        spacing: 10

        NativeAvatar {
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            raw: link.avatar
            decoration: "none"
            animated: true
        }
        OText {
            Layout.fillWidth: true
            text: link.name
            color: Theme.text
            font.pixelSize: TextStyles.subheadline
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
