import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Orvane.Kit
import Orvane.Navigation
import Orvane.UpdateScreens

// The update sheet: the offered build and the installed one, the release notes, where the check or the
// download stands, and the actions of each phase.
Sheet {
    id: sheet

    readonly property UpdateSheetModel update: UpdateScreens.model

    model: sheet.update.sheet
    accessibleName: sheet.update.sheetTitle
    fill: Theme.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 12

            OText {
                Layout.fillWidth: true
                text: sheet.update.sheetTitle
                color: Theme.text
                font.pixelSize: 17
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
            }
            BarButton {
                objectName: "update.close"
                text: sheet.update.closeLabel
                onClicked: sheet.update.close()
            }
        }
        Flickable {
            id: scroller

            objectName: "update.scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: column.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Basic.ScrollBar.vertical: Basic.ScrollBar {
                policy: scroller.contentHeight > scroller.height ? Basic.ScrollBar.AlwaysOn : Basic.ScrollBar.AlwaysOff
            }

            ColumnLayout {
                id: column

                x: 20
                y: 20
                width: scroller.width - 40
                spacing: 18

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    OText {
                        objectName: "update.heading"
                        Layout.fillWidth: true
                        text: sheet.update.heading
                        color: Theme.text
                        font.pixelSize: 26
                        font.weight: Font.ExtraBold
                        Accessible.role: Accessible.Heading
                    }
                    OText {
                        objectName: "update.installed"
                        Layout.fillWidth: true
                        text: sheet.update.installedLine
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: 12
                        wrapMode: Text.WordWrap
                    }
                }
                Rectangle {
                    objectName: "update.notes"
                    Layout.fillWidth: true
                    visible: sheet.update.notes.length > 0
                    implicitHeight: notes.implicitHeight + 28
                    radius: 16
                    color: Theme.panel

                    ColumnLayout {
                        id: notes

                        x: 14
                        y: 14
                        width: parent.width - 28
                        spacing: 9

                        Repeater {
                            model: sheet.update.notes

                            RowLayout {
                                id: note

                                required property string modelData
                                required property int index

                                Layout.fillWidth: true
                                spacing: 9

                                Rectangle {
                                    Layout.alignment: Qt.AlignTop
                                    Layout.topMargin: 6
                                    implicitWidth: 5
                                    implicitHeight: 5
                                    radius: 2.5
                                    color: Theme.accent
                                }
                                OText {
                                    objectName: "update.note." + note.index
                                    Layout.fillWidth: true
                                    text: note.modelData
                                    color: Qt.alpha(Theme.text, 0.9)
                                    font.pixelSize: 13
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                }
                UpdateStatus {
                    Layout.fillWidth: true
                    update: sheet.update
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    UpdateAction {
                        objectName: "update.download"
                        visible: sheet.update.actions === "download"
                        enabled: sheet.update.canDownload
                        symbol: "arrow.down.circle.fill"
                        text: sheet.update.downloadLabel
                        onClicked: sheet.update.download()
                    }
                    UpdateAction {
                        objectName: "update.downloading"
                        visible: sheet.update.actions === "downloading"
                        enabled: false
                        symbol: "arrow.down.circle"
                        text: sheet.update.downloadingLabel
                    }
                    UpdateAction {
                        objectName: "update.share"
                        visible: sheet.update.actions === "ready"
                        symbol: "square.and.arrow.up.fill"
                        text: sheet.update.shareLabel
                        onClicked: sheet.update.shareFile()
                    }
                    UpdateAction {
                        objectName: "update.signer"
                        visible: sheet.update.actions === "ready"
                        quiet: true
                        symbol: "arrow.up.forward.app.fill"
                        text: sheet.update.signerLabel
                        onClicked: sheet.update.openSigner()
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    OText {
                        Layout.fillWidth: true
                        text: sheet.update.hint
                        color: Qt.alpha(Theme.text, 0.55)
                        font.pixelSize: 12
                        wrapMode: Text.WordWrap
                    }
                    TextButton {
                        objectName: "update.copySource"
                        symbol: sheet.update.sourceCopied ? "checkmark.circle.fill" : "doc.on.doc"
                        text: sheet.update.copyLabel
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        onClicked: sheet.update.copySource()
                    }
                }
            }
        }
    }
    ShareDialog {
        model: sheet.update.share
    }
}
