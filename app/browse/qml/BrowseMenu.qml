import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls

// One filter menu: its label in the caption style above the current choice, half of a panel row.
ColumnLayout {
    id: menu

    required property string label
    property alias model: picker.model
    property alias currentIndex: picker.currentIndex

    signal activated(int index)

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 4

    OText {
        Layout.leftMargin: 4
        text: menu.label
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.caption
        font.weight: Font.DemiBold
    }
    MenuPicker {
        id: picker

        objectName: menu.objectName + ".menu"
        Layout.fillWidth: true
        title: menu.label
        onActivated: index => menu.activated(index)
    }
}
