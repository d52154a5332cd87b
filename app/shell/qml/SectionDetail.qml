import QtQuick
import Orvane.Kit

// The column beside the rail or the sidebar: the section's title bar over its screen.
Rectangle {
    id: detail

    required property string title

    color: Theme.background

    Rectangle {
        id: titleBar

        anchors.left: parent.left
        anchors.right: parent.right
        height: 52
        color: Theme.background

        OText {
            anchors.centerIn: parent
            text: detail.title
            color: Theme.text
            font.pixelSize: TextStyles.headline
            font.weight: Font.DemiBold
            Accessible.role: Accessible.TitleBar
        }
    }
}
