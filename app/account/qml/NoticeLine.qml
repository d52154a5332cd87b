import QtQuick
import QtQuick.Layouts
import Orvane.Kit

// A failure or a success of the sign-in sheet: its symbol and sentence in one colour, on a soft panel of
// that colour. The sentence can be selected and copied.
Rectangle {
    id: notice

    required property string text
    required property string symbol
    required property color tint
    property real fill: 0.12

    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: Qt.alpha(notice.tint, notice.fill)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: notice.text

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Symbol {
            Layout.alignment: Qt.AlignTop
            name: notice.symbol
            size: 16
            color: notice.tint
        }
        TextEdit {
            Layout.fillWidth: true
            text: notice.text
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            color: notice.tint
            font.family: "Inter"
            font.pixelSize: TextStyles.footnote
            Accessible.ignored: true
        }
    }
}
