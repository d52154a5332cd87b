import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// A line of text on a soft panel, outlined in the accent while it is being edited. `secure` hides what is
// typed (passwords, codes). The user binds `text` and answers `textEdited` or `accepted`.
Basic.TextField {
    id: field

    // What assistive tools call the field; the placeholder when empty.
    property string title
    property bool secure: false

    implicitHeight: 44
    leftPadding: 14
    rightPadding: 14
    echoMode: field.secure ? TextInput.Password : TextInput.Normal
    inputMethodHints: field.secure ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText : Qt.ImhNone
    font.family: "Inter"
    font.pixelSize: TextStyles.body
    color: Theme.text
    placeholderTextColor: Qt.alpha(Theme.text, 0.4)
    selectionColor: Qt.alpha(Theme.accent, 0.4)
    selectedTextColor: Theme.text
    opacity: field.enabled ? 1 : 0.45
    Accessible.role: Accessible.EditableText
    Accessible.name: field.title !== "" ? field.title : field.placeholderText
    // A secret field is marked protected, so that assistive tools do not read it out; Qt then reports no
    // name of its own, so what the field is for goes in the description as well.
    Accessible.passwordEdit: field.secure
    Accessible.description: field.title !== "" ? field.title : field.placeholderText

    background: Rectangle {
        radius: 12
        color: Qt.alpha(Theme.text, 0.06)
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.accent : Qt.alpha(Theme.text, 0.1)
    }
}
