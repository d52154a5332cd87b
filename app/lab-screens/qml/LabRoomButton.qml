import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One room of the hub: its symbol on an accent tile, title and subtitle, the tool count and a chevron, on
// a panel card. Pressing it asks for the room.
ButtonBase {
    id: room

    required property string rawValue
    required property string title
    required property string subtitle
    required property string symbol
    required property string count

    signal activated(string rawValue)

    objectName: "lab.room." + room.rawValue
    implicitHeight: content.implicitHeight + 24
    focusPolicy: Qt.StrongFocus
    text: room.title
    Accessible.role: Accessible.Button
    Accessible.name: room.title
    Accessible.description: room.subtitle
    onClicked: room.activated(room.rawValue)

    background: Rectangle {
        radius: 16
        color: room.down ? Qt.lighter(Theme.panel, 1.15) : Theme.panel

        FocusRing {
            visible: room.visualFocus
            innerRadius: 14
        }
    }
    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 14
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 10
            color: Qt.alpha(Theme.accent, 0.16)

            Symbol {
                anchors.centerIn: parent
                name: room.symbol
                size: 18
                color: Theme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            OText {
                Layout.fillWidth: true
                text: room.title
                color: Theme.text
                font.pixelSize: TextStyles.subheadline
                font.bold: true
                elide: Text.ElideRight
            }
            OText {
                Layout.fillWidth: true
                text: room.subtitle
                color: Qt.alpha(Theme.text, 0.55)
                font.pixelSize: TextStyles.footnote
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        OText {
            text: room.count
            color: Qt.alpha(Theme.text, 0.45)
            font.pixelSize: 11
            font.bold: true
        }
        Symbol {
            name: "chevron.right"
            size: 13
            font.weight: Font.Bold
            color: Qt.alpha(Theme.text, 0.35)
        }
    }
}
