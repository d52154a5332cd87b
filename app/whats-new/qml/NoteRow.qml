import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One note of the build: its symbol on a tinted tile, its title and, when it has one, its detail.
RowLayout {
    id: row

    required property int index
    required property string symbol
    required property string title
    required property string detail

    objectName: "whatsNew.item." + row.index
    spacing: 13
    Accessible.role: Accessible.StaticText
    Accessible.name: row.detail !== "" ? row.title + ". " + row.detail : row.title

    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 34
        Layout.preferredHeight: 34
        radius: 10
        color: Qt.alpha(Theme.accent, 0.14)

        Symbol {
            anchors.centerIn: parent
            name: row.symbol
            size: 18
            font.weight: Font.DemiBold
            color: Theme.accent
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 3

        OText {
            Layout.fillWidth: true
            text: row.title
            color: Theme.text
            font.pixelSize: TextStyles.subheadline
            font.bold: true
            wrapMode: Text.Wrap
        }
        OText {
            Layout.fillWidth: true
            visible: row.detail !== ""
            text: row.detail
            color: Qt.alpha(Theme.text, 0.55)
            font.pixelSize: TextStyles.caption
            wrapMode: Text.Wrap
        }
    }
}
