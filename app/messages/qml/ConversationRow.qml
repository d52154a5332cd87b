pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.DecorationViews
import Orvane.Messages

// One conversation: the other person's avatar and name, how long ago the latest message was written, and
// its text, bright with the unread count while anything is unread. It opens the chat.
ButtonBase {
    id: row

    required property string threadId
    required property string username
    required property string avatar
    required property string preview
    required property string timeText
    required property bool unread
    required property string unreadText
    required property string spoken
    required property MessagesScreen screen

    objectName: "messages.row." + row.threadId
    implicitHeight: content.implicitHeight + 8 + 16
    focusPolicy: Qt.StrongFocus
    text: row.username
    Accessible.name: row.spoken
    onClicked: row.screen.open(row.username)

    background: Rectangle {
        color: row.down ? Qt.alpha(Theme.text, 0.06) : "transparent"
        radius: 14

        FocusRing {
            visible: row.visualFocus
            innerRadius: 12
        }
    }
    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        NativeAvatar {
            Layout.preferredWidth: 46
            Layout.preferredHeight: 46
            raw: row.avatar
            decoration: "none"
            animated: row.visible
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                OText {
                    Layout.fillWidth: true
                    text: row.username
                    color: Theme.text
                    font.pixelSize: TextStyles.subheadline
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                OText {
                    objectName: "messages.time." + row.threadId
                    visible: row.timeText !== ""
                    text: row.timeText
                    color: Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: 11
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                OText {
                    objectName: "messages.preview." + row.threadId
                    Layout.fillWidth: true
                    text: row.preview
                    color: row.unread ? Theme.text : Qt.alpha(Theme.text, 0.55)
                    font.pixelSize: TextStyles.caption
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Rectangle {
                    objectName: "messages.unread." + row.threadId
                    visible: row.unread
                    implicitWidth: count.implicitWidth + 12
                    implicitHeight: count.implicitHeight + 6
                    radius: height / 2
                    color: Theme.accent

                    OText {
                        id: count

                        anchors.centerIn: parent
                        text: row.unreadText
                        color: Theme.text
                        font.pixelSize: 10
                        font.weight: Font.Black
                    }
                }
            }
        }
    }
}
