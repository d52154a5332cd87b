import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One fact of a title under its symbol and upper-case name, on a panel.
Rectangle {
    id: tile

    required property string icon
    required property string title
    required property string value

    implicitHeight: Math.max(85, column.implicitHeight + 12)
    radius: 19
    color: Theme.panel
    Accessible.role: Accessible.StaticText
    Accessible.name: tile.title + ": " + tile.value

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 7

        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: tile.icon
            size: 18
            color: Qt.alpha(Theme.text, 0.4)
        }
        OText {
            Layout.fillWidth: true
            text: tile.title
            horizontalAlignment: Text.AlignHCenter
            color: Qt.alpha(Theme.text, 0.4)
            font.pixelSize: 9
        }
        OText {
            objectName: tile.objectName + ".value"
            Layout.fillWidth: true
            text: tile.value
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.pixelSize: 13
            font.bold: true
            maximumLineCount: 1
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }
    }
}
