import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DecorationViews
import Orvane.Messages

// A user of the new message sheet, a row of its list: the avatar and the name. It opens the chat with that
// user in the sheet.
ButtonBase {
    id: row

    required property int index
    required property string userId
    required property string name
    required property string avatar
    required property NewMessageSheet sheet
    property string section

    objectName: "messages.new." + row.section + "." + row.userId
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: 56
    focusPolicy: Qt.StrongFocus
    text: row.name
    onClicked: row.sheet.open(row.name)

    background: Rectangle {
        color: row.down ? Qt.alpha(Theme.text, 0.06) : "transparent"
        radius: 16

        Rectangle {
            x: 16
            width: row.width - 16
            height: 1
            color: Qt.alpha(Theme.text, 0.08)
            visible: row.index > 0
        }
        FocusRing {
            visible: row.visualFocus
            innerRadius: 14
        }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10

        NativeAvatar {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            raw: row.avatar
            decoration: "none"
            animated: row.visible
        }
        OText {
            Layout.fillWidth: true
            text: row.name
            color: Theme.text
            font.pixelSize: TextStyles.subheadline
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
