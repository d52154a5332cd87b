import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// The bar of a share sheet: its small title in the middle and "Close" at the trailing end, which only
// closes the sheet.
RowLayout {
    id: bar

    required property string title
    required property string closeLabel

    signal close

    implicitHeight: 44
    spacing: 8

    Item {
        Layout.preferredWidth: close.implicitWidth
    }
    OText {
        Layout.fillWidth: true
        text: bar.title
        color: Theme.text
        font.pixelSize: TextStyles.headline
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: bar.title
    }
    TextButton {
        id: close

        objectName: "chat.sheet.close"
        text: bar.closeLabel
        onClicked: bar.close()
    }
}
