import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// One error sentence, shown as written, selectable so that the viewer can copy it.
RowLayout {
    id: notice

    required property string text

    spacing: 6
    Accessible.role: Accessible.AlertMessage
    Accessible.name: notice.text

    Symbol {
        name: "exclamationmark.triangle"
        size: 15
        color: StandardColors.orange
    }
    TextEdit {
        Layout.fillWidth: true
        text: notice.text
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        color: StandardColors.orange
        font.family: "Inter"
        font.pixelSize: 13
    }
}
