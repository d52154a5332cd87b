import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import Orvane.Kit
import Orvane.Navigation

// Sharing on the desktop: what is shared, with Copy (the clipboard) and Save as (the file dialog), and a
// line that says what happened. Escape or a tap outside closes it.
WindowLayer {
    id: share

    required property ShareModel model

    title: share.model.heading

    shown: share.model.presented

    enterMotion: Transition {
        NumberAnimation {
            target: card
            property: "opacity"
            from: 0
            to: 1
            duration: 180
        }
    }

    FileDialog {
        id: saveDialog

        fileMode: FileDialog.SaveFile
        title: share.model.saveLabel
        currentFile: share.model.suggestedFile
        onAccepted: share.model.saveTo(saveDialog.selectedFile)
    }

    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: share.model.close()

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, Theme.light ? 0.3 : 0.55)

            OutsideTap {
                panel: card
                onOutside: share.model.close()
            }
        }
        GlassPanel {
            id: card

            objectName: "share.card"
            width: Math.min(360, share.width - 32)
            height: column.implicitHeight + 40
            anchors.centerIn: parent
            radius: 22
            glowing: true
            Accessible.role: Accessible.Dialog
            Accessible.name: share.model.heading

            ColumnLayout {
                id: column

                anchors.fill: parent
                anchors.margins: 20
                spacing: 12

                OText {
                    Layout.fillWidth: true
                    text: share.model.heading
                    color: Theme.text
                    font.pixelSize: TextStyles.headline
                    font.weight: Font.Bold
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: shared.implicitHeight + 24
                    radius: 12
                    color: Qt.alpha(Theme.surfaceMark, 0.06)

                    OText {
                        id: shared

                        anchors.fill: parent
                        anchors.margins: 12
                        text: share.model.text
                        color: Qt.alpha(Theme.surfaceMark, 0.8)
                        font.pixelSize: TextStyles.subheadline
                        wrapMode: Text.WrapAnywhere
                        maximumLineCount: 4
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    KitButton {
                        objectName: "share.copy"
                        Layout.fillWidth: true
                        focus: true
                        text: share.model.copyLabel
                        onClicked: share.model.copy()
                    }
                    KitButton {
                        objectName: "share.save"
                        Layout.fillWidth: true
                        text: share.model.saveLabel
                        onClicked: saveDialog.open()
                    }
                }
                OText {
                    objectName: "share.status"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: share.model.status
                    color: share.model.failed ? StandardColors.red : Qt.alpha(Theme.surfaceMark, 0.7)
                    font.pixelSize: TextStyles.footnote
                    wrapMode: Text.WordWrap
                }
                BarButton {
                    objectName: "share.done"
                    Layout.alignment: Qt.AlignRight
                    text: share.model.doneLabel
                    onClicked: share.model.close()
                }
            }
        }
    }
}
