import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One comment on a panel: its author in the accent, "Delete" when the viewer wrote it, and the text as
// written, never read as markup.
Rectangle {
    id: row

    required property real commentId
    required property string author
    required property string text
    required property bool own
    required property string deleteLabel

    signal deleteRequested(id: real)

    objectName: "comments.row." + row.commentId
    implicitHeight: column.implicitHeight + 24
    radius: 13
    color: Theme.panel
    Accessible.role: Accessible.ListItem
    Accessible.name: row.author + ": " + row.text

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            OText {
                Layout.fillWidth: true
                text: row.author
                color: Theme.accent
                font.pixelSize: TextStyles.caption
                font.bold: true
            }
            TextButton {
                objectName: "comments.delete." + row.commentId
                radius: 8
                spacing: 6
                rightPadding: 8
                font.pixelSize: TextStyles.caption
                visible: row.own
                text: row.deleteLabel
                destructive: true
                font.weight: Font.Normal
                Accessible.description: row.text
                onClicked: row.deleteRequested(row.commentId)
            }
        }
        OText {
            objectName: "comments.text." + row.commentId
            Layout.fillWidth: true
            text: row.text
            color: Theme.text
            font.pixelSize: TextStyles.subheadline
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }
}
