import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import QtQuick.Templates as T
import Orvane.Kit
import Orvane.AppearanceSettings

// The question before the five custom colours go back to their defaults. Open while the settings wait
// for the answer; Escape, a click outside or Cancel dismisses it and changes nothing.
Basic.Popup {
    id: dialog

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(340, (parent ? parent.width : 340) - 48)
    modal: true
    focus: true
    padding: 20
    visible: AppearanceScreen.confirmingReset
    onClosed: AppearanceScreen.dismissReset()
    onOpened: cancel.forceActiveFocus()

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    background: Rectangle {
        radius: 22
        color: Theme.panel
        border.width: 1
        border.color: Qt.alpha(Theme.text, 0.12)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 18

        OText {
            Layout.fillWidth: true
            text: AppearanceScreen.resetQuestion
            color: Theme.text
            font.pixelSize: TextStyles.headline
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: AppearanceScreen.resetQuestion
        }
        Basic.Button {
            id: confirm

            objectName: "appearance.custom.reset.confirm"
            Layout.fillWidth: true
            implicitHeight: 46
            text: AppearanceScreen.resetAction
            Accessible.role: Accessible.Button
            Accessible.name: confirm.text
            onClicked: AppearanceScreen.confirmReset()

            contentItem: OText {
                text: confirm.text
                color: StandardColors.white
                font.pixelSize: TextStyles.body
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 14
                color: confirm.pressed ? Qt.darker(StandardColors.red, 1.2) : StandardColors.red

                FocusRing {
                    visible: confirm.visualFocus
                    innerRadius: 14
                }
            }
        }
        KitButton {
            id: cancel

            objectName: "appearance.custom.reset.cancel"
            Layout.fillWidth: true
            implicitHeight: 46
            text: AppearanceScreen.cancelTitle
            onClicked: AppearanceScreen.dismissReset()
        }
    }
}
