import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One person of a credits row: the portrait, the name and a line under it (a role in the accent, or a
// character's voices in the secondary colour).
ColumnLayout {
    id: tile

    required property string name
    required property string image
    required property string subtitle
    required property bool accent

    width: 96
    spacing: 7
    Accessible.role: Accessible.StaticText
    Accessible.name: tile.subtitle === "" ? tile.name : tile.name + ", " + tile.subtitle

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 86
        Layout.preferredHeight: 86
        radius: 16
        color: Theme.panel

        RoundArtwork {
            anchors.fill: parent
            source: tile.image
            radius: 16
            placeholder: "person.fill"
        }
    }
    OText {
        Layout.fillWidth: true
        text: tile.name
        color: Theme.text
        font.pixelSize: 12
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
    OText {
        Layout.fillWidth: true
        visible: tile.subtitle !== ""
        text: tile.subtitle
        color: tile.accent ? Theme.accent : Qt.alpha(Theme.text, 0.55)
        font.pixelSize: 10
        horizontalAlignment: Text.AlignHCenter
        wrapMode: tile.accent ? Text.NoWrap : Text.Wrap
        maximumLineCount: tile.accent ? 1 : 2
    }
}
