import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit

// The bare text input inside an AuthField: the field draws the frame. `secure` hides what is typed. The hint
// is drawn here, and the control's own placeholder, never drawn, holds the title: this version of Qt hides a
// password field's name from assistive tools and reads them its placeholder in its place, so with the hint
// as placeholder the password field was called by its hint.
Basic.TextField {
    id: input

    // What assistive tools call the input.
    property string title
    // What the empty input shows.
    property string hint
    property bool secure: false

    Layout.fillWidth: true
    implicitHeight: 26
    padding: 0
    echoMode: input.secure ? TextInput.Password : TextInput.Normal
    placeholderText: input.title
    placeholderTextColor: "transparent"
    font.family: "Inter"
    font.pixelSize: 15
    font.weight: Font.DemiBold
    color: Theme.text
    selectionColor: Qt.alpha(Theme.accent, 0.4)
    selectedTextColor: Theme.text
    Accessible.role: Accessible.EditableText
    Accessible.name: input.title
    Accessible.passwordEdit: input.secure
    background: null

    OText {
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        visible: input.text === "" && input.preeditText === ""
        text: input.hint
        elide: Text.ElideRight
        font: input.font
        color: Qt.alpha(Theme.text, 0.35)
        Accessible.ignored: true
    }
}
