import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// The title of a section of a screen, behind an accent bar.
RowLayout {
    id: heading

    required property string title
    // The title's colour: the palette's text, unless the page lies on a background of its own.
    property color ink: Theme.text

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
        color: heading.ink
        font.pixelSize: 19
        font.weight: Font.Black
    }
}
