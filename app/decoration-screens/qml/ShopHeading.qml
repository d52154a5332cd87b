import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A section title on the shop's and the statistics' fixed dark background: the kit's heading, in light
// text whatever the palette, since that background does not follow it.
RowLayout {
    id: heading

    required property string title

    spacing: 10
    Accessible.role: Accessible.Heading
    Accessible.name: heading.title

    Rectangle {
        Layout.preferredWidth: 4
        Layout.preferredHeight: 18
        Layout.topMargin: 4
        radius: 2
        color: Theme.accent
    }
    OText {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: heading.title
        color: StandardColors.white
        font.pixelSize: 19
        font.weight: Font.Black
    }
}
