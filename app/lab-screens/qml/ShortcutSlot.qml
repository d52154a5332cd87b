import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Navigation
import Orvane.LabScreens

// One of the three pin slots: a pinned title's cover and name, or an empty box with a plus. A tap opens
// the title (or, empty, the picker); a long press, a right click or the Menu key offer Unpin and Copy link
// for a pinned title.
ContextMenuArea {
    id: slot

    required property int position
    required property real animeId
    required property string title
    required property string cover
    required property bool filled
    required property string label
    required accessibleName
    required property ShortcutsScreen screen

    objectName: "shortcuts.slot." + slot.position
    subject: slot.filled ? String(slot.animeId) : ""
    menu: slot.screen.pinMenu
    washTarget: box
    washRadius: 9
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 74 + 6 + 26
    onActivated: slot.screen.activateSlot(slot.position)

    Rectangle {
        id: box

        width: parent.width
        height: 74
        radius: 9
        color: Qt.alpha(Theme.surfaceMark, 0.05)

        AnimeArtwork {
            visible: slot.filled
            anchors.fill: parent
            source: slot.cover
            radius: 9
        }
        Symbol {
            visible: !slot.filled
            anchors.centerIn: parent
            name: "plus"
            size: 20
            color: Qt.alpha(Theme.text, 0.7)
        }
    }
    OText {
        objectName: "shortcuts.slot." + slot.position + ".title"
        y: box.height + 6
        width: parent.width
        height: 26
        text: slot.label
        color: slot.filled ? Theme.text : Qt.alpha(Theme.text, 0.55)
        font.pixelSize: 11
        font.weight: slot.filled ? Font.DemiBold : Font.Normal
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
