import QtQuick
import Orvane.Kit

// A text that the viewer can select and copy, by mouse and with Ctrl+C: plain text always, like OText,
// so markup is shown as written and fetches nothing. `lineSpacing` pixels stand between its lines.
TextEdit {
    id: edit

    property real lineSpacing: 0

    textFormat: TextEdit.PlainText
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    font.family: "Inter"
    selectionColor: Qt.alpha(Theme.accent, 0.4)
    selectedTextColor: edit.color
    Accessible.role: Accessible.StaticText
    Accessible.name: edit.text
    Accessible.ignored: edit.text === ""

    LineSpacing {
        document: edit.textDocument
        spacing: edit.lineSpacing
    }
}
