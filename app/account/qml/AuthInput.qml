import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// The bare text input inside an AuthField: the field draws the frame. `secure` hides what is typed.
Basic.TextField {
    id: input

    // What assistive tools call the input.
    property string title
    property bool secure: false

    Layout.fillWidth: true
    implicitHeight: 26
    padding: 0
    echoMode: input.secure ? TextInput.Password : TextInput.Normal
    font.family: "Inter"
    font.pixelSize: 15
    font.weight: Font.DemiBold
    color: Theme.text
    placeholderTextColor: Qt.alpha(Theme.text, 0.35)
    selectionColor: Qt.alpha(Theme.accent, 0.4)
    selectedTextColor: Theme.text
    Accessible.role: Accessible.EditableText
    Accessible.name: input.title
    Accessible.passwordEdit: input.secure
    Accessible.description: input.title
    background: null
}
