import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.Controls

// The search field of the browse screens: a magnifying glass, the text, and a clear button while there is
// text. The user binds `text` and answers `edited` (typing and clearing); the return key only ends editing.
Rectangle {
    id: field

    required property string text
    // Shown while the field is empty.
    property string prompt

    signal edited(string text)

    // Gives the text the keyboard focus, as a screen that opens for searching does.
    function takeFocus() {
        input.forceActiveFocus();
    }

    implicitWidth: 320
    implicitHeight: 52
    radius: 16
    color: Theme.panel
    border.width: input.activeFocus ? 2 : 1
    border.color: input.activeFocus ? Theme.accent : Qt.alpha(Theme.text, 0.06)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: clear.visible ? 0 : 10
        spacing: 8

        Symbol {
            Layout.leftMargin: 4
            name: "magnifyingglass"
            size: TextStyles.subheadline + 3
            color: Qt.alpha(Theme.text, 0.55)
        }
        Basic.TextField {
            id: input

            objectName: "search.field"
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 0
            text: field.text
            placeholderText: field.prompt
            placeholderTextColor: Qt.alpha(Theme.text, 0.4)
            color: Theme.text
            selectionColor: Qt.alpha(Theme.accent, 0.4)
            selectedTextColor: Theme.text
            font.family: "Inter"
            font.pixelSize: TextStyles.subheadline
            verticalAlignment: TextInput.AlignVCenter
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            EnterKey.type: Qt.EnterKeySearch
            background: null
            Accessible.role: Accessible.EditableText
            Accessible.name: field.prompt
            onTextEdited: field.edited(input.text)
            onAccepted: input.focus = false
        }
        ButtonBase {
            id: clear

            objectName: "search.clear"
            display: T.AbstractButton.IconOnly
            visible: SearchField.showsClear(field.text)
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            Accessible.role: Accessible.Button
            Accessible.name: SearchField.clearLabel
            onClicked: field.edited("")

            contentItem: Symbol {
                name: "xmark.circle.fill"
                size: TextStyles.subheadline + 3
                color: Qt.alpha(Theme.text, clear.pressed ? 0.8 : 0.55)
            }
            background: Item {
                FocusRing {
                    visible: clear.visualFocus
                    innerRadius: 12
                    spread: -4
                }
            }
        }
    }
}
