import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// A text of several lines on the soft panel of the form fields, growing with what is typed between
// `minimumLines` and `maximumLines` and scrolling past that. The user binds `text` and answers `edited`.
Rectangle {
    id: area

    property string text
    property string placeholder
    property int minimumLines: 3
    property int maximumLines: 6
    property alias field: input
    // Where Tab goes from the field, which would otherwise type a tab.
    property Item next: null

    signal edited(string text)

    Layout.fillWidth: true
    implicitHeight: Math.max(area.minimumLines, Math.min(area.maximumLines, input.lineCount)) * lines.lineSpacing + input.topPadding + input.bottomPadding
    radius: 12
    color: Qt.alpha(Theme.text, 0.06)
    border.width: input.activeFocus ? 2 : 1
    border.color: input.activeFocus ? Theme.accent : Qt.alpha(Theme.text, 0.1)

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: input.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Basic.TextArea.flickable: Basic.TextArea {
            id: input

            text: area.text
            placeholderText: area.placeholder
            placeholderTextColor: Qt.alpha(Theme.text, 0.4)
            color: Theme.text
            selectionColor: Qt.alpha(Theme.accent, 0.4)
            selectedTextColor: Theme.text
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.family: "Inter"
            font.pixelSize: TextStyles.body
            leftPadding: 14
            rightPadding: 14
            topPadding: 11
            bottomPadding: 11
            background: null
            KeyNavigation.priority: KeyNavigation.BeforeItem
            KeyNavigation.tab: area.next
            Accessible.role: Accessible.EditableText
            Accessible.name: area.placeholder
            onTextChanged: if (input.text !== area.text) area.edited(input.text)
        }
    }
    FontMetrics {
        id: lines

        font: input.font
    }
}
