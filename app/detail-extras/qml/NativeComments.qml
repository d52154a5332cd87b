pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.DetailExtras

// The comments under a title: a signed-in viewer writes one, the author of a comment deletes it. It loads
// each time it is shown (`shown`, from the page that holds it); it makes the rows of the part of
// `pageFlickable` in sight.
ColumnLayout {
    id: block

    required property anime anime
    required property bool shown
    // The page it scrolls with.
    required property Flickable pageFlickable

    spacing: 12

    CommentsModel {
        id: comments

        anime: block.anime
        shown: block.shown
    }
    SectionHeading {
        Layout.fillWidth: true
        title: comments.heading
    }
    RowLayout {
        Layout.fillWidth: true
        visible: comments.signedIn
        spacing: 10

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(field.implicitHeight, 4 * lines.lineSpacing + field.topPadding + field.bottomPadding)
            radius: 12
            color: Qt.alpha(Theme.text, 0.06)
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? Theme.accent : Qt.alpha(Theme.text, 0.1)

            Flickable {
                id: scroller

                anchors.fill: parent
                contentHeight: field.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Basic.TextArea.flickable: Basic.TextArea {
                    id: field

                    objectName: "comments.draft"
                    text: comments.draft
                    placeholderText: comments.placeholder
                    placeholderTextColor: Qt.alpha(Theme.text, 0.4)
                    color: Theme.text
                    selectionColor: Qt.alpha(Theme.accent, 0.4)
                    selectedTextColor: Theme.text
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    font.family: "Inter"
                    font.pixelSize: TextStyles.body
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 11
                    bottomPadding: 11
                    background: null
                    KeyNavigation.priority: KeyNavigation.BeforeItem
                    KeyNavigation.tab: send
                    Accessible.role: Accessible.EditableText
                    Accessible.name: comments.placeholder
                    onTextChanged: comments.draft = field.text
                }
            }
            FontMetrics {
                id: lines

                font: field.font
            }
        }
        TextButton {
            id: send

            objectName: "comments.send"
            radius: 8
            spacing: 6
            rightPadding: 8
            font.weight: Font.Bold
            enabled: comments.canSend
            text: comments.sendLabel
            font.pixelSize: TextStyles.subheadline
            onClicked: comments.send()
        }
    }
    ErrorNotice {
        objectName: "comments.error"
        Layout.fillWidth: true
        visible: comments.error !== ""
        text: comments.error
    }
    FormList {
        objectName: "comments.list"
        Layout.fillWidth: true
        pageFlickable: block.pageFlickable
        spacing: 12
        model: comments.comments

        delegate: CommentRow {
            width: ListView.view.width
            deleteLabel: comments.deleteLabel
            onDeleteRequested: id => comments.remove(id)
        }
    }
    OText {
        objectName: "comments.empty"
        Layout.fillWidth: true
        visible: comments.empty
        text: comments.emptyText
        color: Qt.alpha(Theme.text, 0.55)
        font.pixelSize: TextStyles.caption
    }
}
