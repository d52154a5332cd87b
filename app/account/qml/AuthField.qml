import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Account

// One input row of the sign-in sheet: an icon tile in the accent, the upper-cased title and, under it,
// the input given as the row's content. The row shows the focus ring while its input has the keyboard, and
// a click on the title gives the input the keyboard, as a label's does.
Rectangle {
    id: field

    required property string symbol
    required property string title
    required property Item input
    readonly property bool inputFocused: field.input.activeFocus
    default property alias content: slot.data

    implicitHeight: row.implicitHeight + 20
    radius: 16
    color: Qt.alpha(Theme.surfaceMark, 0.055)
    border.width: 1
    border.color: Qt.alpha(Theme.surfaceMark, 0.08)

    FocusRing {
        visible: field.inputFocused
        innerRadius: field.radius
    }
    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            Layout.alignment: Qt.AlignVCenter
            radius: 11
            color: Qt.alpha(Theme.accent, 0.16)

            Symbol {
                anchors.centerIn: parent
                name: field.symbol
                size: 18
                color: Theme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            OText {
                objectName: field.objectName + ".title"
                text: Account.fieldTitle(field.title)
                color: Qt.alpha(Theme.text, 0.42)
                font.pixelSize: 9
                font.weight: Font.Black
                font.letterSpacing: 1.2

                TapHandler {
                    onTapped: field.input.forceActiveFocus(Qt.MouseFocusReason)
                }
            }
            RowLayout {
                id: slot

                Layout.fillWidth: true
                spacing: 8
            }
        }
    }
}
