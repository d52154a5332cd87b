import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Chat

// The party invite sheet: a watch-party room code, sent as an invite with "Send invite" (or Enter), which
// stays disabled while the code is blank. "Close" only closes.
Item {
    id: view

    required property PartyInviteModel invite

    signal close

    ShareSheetBar {
        id: bar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        title: view.invite.title
        closeLabel: view.invite.closeLabel
        onClose: view.close()
    }
    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.margins: 18
        spacing: 18

        FormSection {
            Layout.fillWidth: true
            title: view.invite.heading

            FormTextField {
                id: code

                objectName: "partyInvite.code"
                width: parent.width
                focus: true
                text: view.invite.code
                title: view.invite.heading
                placeholderText: view.invite.placeholder
                inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                onTextEdited: view.invite.code = code.text
                onAccepted: view.invite.send()
            }
        }
        TextButton {
            objectName: "partyInvite.send"
            Layout.fillWidth: true
            prominent: true
            enabled: view.invite.canSend
            text: view.invite.sendLabel
            onClicked: view.invite.send()
        }
    }
}
