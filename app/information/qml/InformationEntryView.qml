import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One entry of an information page. On the FAQ a card whose title opens and shuts its text; on the other
// pages the title (left out when empty) over the text, which can be selected and copied.
ColumnLayout {
    id: entry

    required property string entryKey
    required property string title
    required property string text
    required property bool expanded
    required property int index
    property bool collapsible: false

    signal toggled(string key)

    spacing: 8

    // The FAQ's card.
    Rectangle {
        visible: entry.collapsible
        Layout.fillWidth: true
        implicitHeight: faqColumn.implicitHeight + 28
        radius: 15
        color: Theme.panel

        ColumnLayout {
            id: faqColumn

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 14
            spacing: 8

            ButtonBase {
                objectName: "information.entry." + entry.index
                Layout.fillWidth: true
                implicitHeight: Math.max(32, question.implicitHeight)
                text: entry.title
                Accessible.role: Accessible.Button
                Accessible.name: entry.title
                Accessible.checkable: true
                Accessible.checked: entry.expanded
                onClicked: entry.toggled(entry.entryKey)

                RowLayout {
                    anchors.fill: parent
                    spacing: 8

                    OText {
                        id: question

                        Layout.fillWidth: true
                        text: entry.title
                        color: Theme.text
                        font.pixelSize: TextStyles.subheadline
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                    Symbol {
                        name: "chevron.right"
                        size: 12
                        rotation: entry.expanded ? 90 : 0
                        color: Qt.alpha(Theme.text, 0.45)
                    }
                }
            }
            OText {
                objectName: "information.answer." + entry.index
                visible: entry.expanded
                Layout.fillWidth: true
                text: entry.text
                color: Qt.alpha(Theme.text, 0.62)
                font.pixelSize: TextStyles.subheadline
                wrapMode: Text.Wrap
            }
        }
    }
    // The privacy and DMCA pages' block.
    OText {
        visible: !entry.collapsible && entry.title !== ""
        Layout.fillWidth: true
        text: entry.title
        color: Theme.text
        font.pixelSize: TextStyles.headline
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
    }
    TextEdit {
        objectName: "information.text." + entry.index
        visible: !entry.collapsible
        Layout.fillWidth: true
        text: entry.text
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        color: Qt.alpha(Theme.text, 0.62)
        selectionColor: Qt.alpha(Theme.accent, 0.4)
        font.family: "Inter"
        font.pixelSize: TextStyles.subheadline
        Accessible.role: Accessible.StaticText
        Accessible.name: entry.text
    }
}
