import QtQuick
import QtQuick.Layouts
import Orvane.Kit
import Orvane.Controls
import Orvane.Navigation
import Orvane.CollectionScreens

// A prompt of the Collections+ screens: its title, one name field and the confirming button beside
// Cancel. Enter confirms, Escape or a tap outside cancels.
WindowLayer {
    id: prompt

    required property CollectionPrompt model

    title: prompt.model.title
    shown: prompt.model.presented

    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: prompt.model.cancel()

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, Theme.light ? 0.3 : 0.55)

            OutsideTap {
                panel: card
                onOutside: prompt.model.cancel()
            }
        }
        GlassPanel {
            id: card

            objectName: "collectionPrompt.card"
            width: Math.min(340, prompt.width - 32)
            height: column.implicitHeight + 40
            anchors.centerIn: parent
            radius: 22
            Accessible.role: Accessible.Dialog
            Accessible.name: prompt.model.title

            ColumnLayout {
                id: column

                anchors.fill: parent
                anchors.margins: 20
                spacing: 14

                OText {
                    Layout.fillWidth: true
                    text: prompt.model.title
                    font.pixelSize: TextStyles.headline
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                }
                FormTextField {
                    objectName: "collectionPrompt.field"
                    Layout.fillWidth: true
                    focus: true
                    placeholderText: prompt.model.placeholder
                    text: prompt.model.text
                    onTextEdited: prompt.model.text = text
                    onAccepted: prompt.model.confirm()
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    TextButton {
                        objectName: "collectionPrompt.cancel"
                        Layout.fillWidth: true
                        text: prompt.model.cancelLabel
                        onClicked: prompt.model.cancel()
                    }
                    TextButton {
                        objectName: "collectionPrompt.confirm"
                        Layout.fillWidth: true
                        prominent: true
                        text: prompt.model.confirmLabel
                        onClicked: prompt.model.confirm()
                    }
                }
            }
        }
    }
}
